#pragma once

namespace qv {

/// What the calling thread has done so far. Linking Tally.cpp replaces `malloc` and wraps the
/// simulation's step, so the game itself needs no counters.
struct Tally {
    static Tally now();

    double steps = 0;
    double allocations = 0;
    double allocationsInSteps = 0;

    Tally& operator+=(const Tally& other);
    Tally operator-(const Tally& earlier) const;
};

} // namespace qv
