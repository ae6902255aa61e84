#pragma once

#include <string_view>
#include <vector>

namespace qv {

class HeadlessHost;

/// Merges JSON over a file of the content folder, for the next launch. Lists are replaced whole.
void patchContent(HeadlessHost& host, std::string_view file, std::string_view patch);

/// Merges JSON over the entry of the list `list` whose "id" is `id`.
void patchEntry(HeadlessHost& host, std::string_view file, std::string_view list,
                std::string_view id, std::string_view patch);

/// Makes the world ground with nothing on it or above it. It is level, except that the blocks of
/// `route` follow the start blocks; the last of them then repeats.
void layBareCourse(HeadlessHost& host, const std::vector<int>& route = {});
/// A level bare course on which the woman waits for an hour.
void useBareFlatWorld(HeadlessHost& host);

} // namespace qv
