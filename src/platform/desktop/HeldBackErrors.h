#pragma once

#include <cstdio>

namespace qv {

/// Keeps what is written to the standard error while it lives, for its owner to pass on or drop.
/// C libraries print their own reasons there; only the caller knows whether they tell of a fault.
class HeldBackErrors final {
public:
    HeldBackErrors();
    /// Passes on what was held, unless `drop` came first.
    ~HeldBackErrors();

    HeldBackErrors(const HeldBackErrors&) = delete;
    HeldBackErrors& operator=(const HeldBackErrors&) = delete;

    /// The standard error is itself again, and what was written meanwhile is forgotten.
    void drop();

private:
    void restore();

    std::FILE* held_ = nullptr;
    int saved_ = -1;
};

} // namespace qv
