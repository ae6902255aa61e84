#pragma once

namespace qv {

class Json;

/// physics.json: gravity, the pace of a step, and how a run speeds up with distance.
struct PhysicsContent {
    double g = 0;
    double time_divide = 1;
    double max_vy = 0;

    // A speed-up key that is missing or 0 keeps the value given here.
    double maxPhysicsSpeedUp = 1.5;
    double physicsSpeedUpFromDistanceRation = 0.005;
    double physicsSpeedUpDecrementBy = 2;
    double minPhysicsSpeedUpDecr = 1.1;
    double speedUpMetersDivider = 300;
    double maxMultiplier = 5;

    static PhysicsContent fromJson(const Json& json);
};

} // namespace qv
