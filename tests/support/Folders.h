#pragma once

#include <string>

namespace qv {

/// Holds the baked content/ and media/.
std::string buildFolder();
/// The top of the repository.
std::string sourceFolder();

} // namespace qv
