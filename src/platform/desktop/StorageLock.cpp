#include "platform/desktop/StorageLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qv {

StorageLock::StorageLock(const std::string& folder)
    // The folder itself is locked, so that no file has to be made or read for it.
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(std::exchange(descriptor_, -1));
    if (held) {
        throw AlreadyHeld("the game is already running, with its saves in " + folder);
    }
}

StorageLock::~StorageLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace qv
