#pragma once

#include <stdexcept>
#include <string>

namespace qv {

/// A file could not be read, written or understood. The message opens with its path.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason)
        : std::runtime_error(path + ": " + reason) {}
};

/// The file's bytes could not be had at all (no permission, a failing disk), which says nothing of
/// whether they are sound: the same file may be read at another time.
class FileAccessError final : public FileError {
public:
    using FileError::FileError;
};

} // namespace qv
