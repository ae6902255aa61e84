/*
 * Reads gravity, the pace of a step and the speed-up constants of a run. The first three values
 * are taken as they stand; the others pass through a local filter.
 */
#include "app/content/PhysicsContent.h"

#include "platform/core/Json.h"

namespace qv {

PhysicsContent PhysicsContent::fromJson(const Json& json) {
    PhysicsContent physics;
    json.read("g", physics.g);
    json.read("time_divide", physics.time_divide);
    json.read("max_vy", physics.max_vy);

    // A missing key reads as 0, and 0 leaves the field alone: maxMultiplier 0 stays at 5, while 3
    // replaces it. A negative value passes.
    const auto readUnlessZero = [&json](std::string_view key, double& field) {
        if (const double value = json.get(key, 0.0); value != 0) {
            field = value;
        }
    };
    readUnlessZero("maxPhysicsSpeedUp", physics.maxPhysicsSpeedUp);
    readUnlessZero("physicsSpeedUpFromDistanceRation", physics.physicsSpeedUpFromDistanceRation);
    readUnlessZero("physicsSpeedUpDecrementBy", physics.physicsSpeedUpDecrementBy);
    readUnlessZero("minPhysicsSpeedUpDecr", physics.minPhysicsSpeedUpDecr);
    readUnlessZero("speedUpMetersDivider", physics.speedUpMetersDivider);
    readUnlessZero("maxMultiplier", physics.maxMultiplier);
    return physics;
}

} // namespace qv
