#pragma once

#include <stdexcept>
#include <string>

namespace qv {

/// Keeps a second copy of the game off the private storage of a running one: the two would
/// overwrite each other's saves, and the run of one would be wiped by the exit save of the other.
/// The folder stays held until the process ends, however it ends.
class StorageLock final {
public:
    struct AlreadyHeld : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws `AlreadyHeld` when another process holds the folder. Where the folder cannot be
    /// opened or locked at all, nothing is held: there is no storage to share, or a file system
    /// without locks, and the game goes on as before.
    explicit StorageLock(const std::string& folder);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace qv
