#pragma once

#include <string_view>

namespace qv {

class HeadlessHost;

/// Merges JSON over a file of the content folder, for the next launch. Lists are replaced whole.
void patchContent(HeadlessHost& host, std::string_view file, std::string_view patch);

/// Makes the world level ground with nothing on it or above it, and the woman wait for an hour.
void useBareFlatWorld(HeadlessHost& host);

} // namespace qv
