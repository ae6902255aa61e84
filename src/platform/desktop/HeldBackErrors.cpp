/*
 * Points the standard error's descriptor at a temporary file, which also catches what C libraries
 * write, and later copies the lines back or forgets them. A null held_ means that nothing is left
 * to pass on.
 */
#include "platform/desktop/HeldBackErrors.h"

#include <unistd.h>

namespace qv {

HeldBackErrors::HeldBackErrors() {
    // Text buffered earlier belongs to the real standard error.
    std::fflush(stderr);
    held_ = std::tmpfile();
    saved_ = held_ == nullptr ? -1 : dup(STDERR_FILENO);
    // Without a place to keep them, the lines go where they would have gone.
    if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
        drop();
    }
}

HeldBackErrors::~HeldBackErrors() {
    if (held_ == nullptr) {
        return;
    }
    // Comes before the copying, or the lines would go back into the file they are read from.
    restore();
    std::rewind(held_);
    char block[4096];
    for (std::size_t read; (read = std::fread(block, 1, sizeof block, held_)) > 0;) {
        std::fwrite(block, 1, read, stderr);
    }
    std::fflush(stderr);
    std::fclose(held_);
}

void HeldBackErrors::drop() {
    restore();
    if (held_ != nullptr) {
        std::fclose(held_);
        held_ = nullptr;
    }
}

void HeldBackErrors::restore() {
    if (saved_ >= 0) {
        // Lines still buffered have to reach the temporary file before the descriptor changes
        // back.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
}

} // namespace qv
