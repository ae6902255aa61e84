#pragma once

namespace qv {

struct GameStateContext;
struct PhysicsContent;

/// Turns one simulation step into a step factor and a gravity increment, and moves every character.
class Physics final {
public:
    Physics(const PhysicsContent& content, GameStateContext& gsc) : content_(content), gsc_(gsc) {}

    void init() { time_divide = 1; }
    /// A larger `k` makes the step shorter.
    void update(double k);

    /// The run's speed-up: 1 at the start, raised by distance on the ground, lowered in flight.
    double time_divide = 1;

private:
    const PhysicsContent& content_;
    GameStateContext& gsc_;
};

} // namespace qv
