#pragma once

namespace qv {

/// What a shared post says about a run.
struct RunSummary {
    int distance = 0;
    int exp = 0;
    int coins = 0;
};

} // namespace qv
