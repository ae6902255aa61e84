#pragma once

#include "view/effects/AirParticle.h"

#include <vector>

namespace qv {

class Container;
struct WorldContent;

/// Keeps seeds and leaves drifting in from the right edge of the screen.
class EffectsAirParticles final {
public:
    EffectsAirParticles(Context& c, const WorldContent& world, Container& airLayer);

    void init();
    /// `area` is the visible part of the world.
    void update(const Rect& area);

private:
    static constexpr std::size_t POOL_NUM = 25;
    static constexpr int START_PARTICLES = 5;
    static constexpr double BEYOND_EDGE = 50;
    // The pause between two tries, in milliseconds.
    static constexpr double SHORTEST_GAP = 50;
    static constexpr double LONGEST_GAP = 150;

    void placeStartParticles(const Rect& area);
    void clearPassed(double leftEdge);
    void place(Point at);
    void scheduleNext();

    Context& c_;
    const WorldContent& world_;
    Container& airLayer_;
    std::vector<std::shared_ptr<AirParticle>> pool_;
    std::vector<std::shared_ptr<AirParticle>> flying_;
    Millis nextParticleAt_ = 0;
    bool started_ = false;
};

} // namespace qv
