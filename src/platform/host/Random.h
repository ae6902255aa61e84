#pragma once

#include <cstddef>

namespace qv {

/// The source of every chance draw in the game.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next() = 0;

    double between(double low, double high) { return low + next() * (high - low); }
    /// A uniform index into a list of `count` items.
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }
    /// A uniform pick from a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[index(list.size())];
    }
};

} // namespace qv
