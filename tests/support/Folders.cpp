/*
 * Hands out two folder paths that are fixed at compile time.
 */
#include "support/Folders.h"

namespace qv {

std::string buildFolder() {
    return QUORVEL_BUILD_FOLDER;
}

std::string sourceFolder() {
    return QUORVEL_SOURCE_FOLDER;
}

} // namespace qv
