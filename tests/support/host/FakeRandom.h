#pragma once

#include "platform/desktop/SeededRandom.h"

#include <deque>
#include <optional>

namespace qv {

/// Seeded draws that a test can overrule.
class FakeRandom final : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    double next() override {
        if (script.empty()) {
            return fixed ? *fixed : SeededRandom::next();
        }
        const double draw = script.front();
        script.pop_front();
        return draw;
    }

    /// The next draws, in order.
    std::deque<double> script;
    /// Every draw after those.
    std::optional<double> fixed;
};

} // namespace qv
