#pragma once

#include <stdexcept>
#include <string>

namespace qv {

/// A file could not be read, written or understood. The message opens with its path.
class FileError final : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason)
        : std::runtime_error(path + ": " + reason) {}
};

} // namespace qv
