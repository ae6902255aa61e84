#pragma once

#include "platform/host/Random.h"

#include <cstdint>

namespace qv {

/// The stream of chance draws of one generator. It keeps a seed, but the draws come from the
/// host's source and do not depend on it: no run is ever played twice.
class NumberGenerator final {
public:
    explicit NumberGenerator(Random& source) : source_(source) {}

    void init(std::uint32_t seed) { seed_ = seed; }
    /// For a stream that does not follow the world's seed.
    void initAtRandom() { init(static_cast<std::uint32_t>(random() * UINT32_MAX)); }
    std::uint32_t seed() const { return seed_; }

    /// Uniform in [0, 1).
    double random() { return source_.next(); }
    /// A uniform pick from a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return source_.pick(list);
    }

private:
    Random& source_;
    std::uint32_t seed_ = 0;
};

} // namespace qv
