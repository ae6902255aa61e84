#pragma once

namespace qv {

/// What the simulation asks of the engine that steps it.
class EnginePort {
public:
    virtual ~EnginePort() = default;

    /// The larger it is, the less a simulation step moves.
    virtual double physicsDivider() const = 0;

    /// While a game over is pending the run is out of play, but its steps go on.
    virtual void disabelPhysics() = 0;
    virtual void enablePhysics() = 0;

    /// Asks for a picture of the scene within about a second. A run yields one at most.
    virtual void screenShot() = 0;
    virtual void screenShotWithChance(double chance) = 0;
};

} // namespace qv
