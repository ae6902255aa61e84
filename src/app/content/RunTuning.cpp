/*
 * Reads the numbers that tune the hero and the pursuers of a world. These keys lie beside the
 * world's other keys, not in an object of their own: WorldContent::fromJson passes its whole
 * object here and stores the result as its base part. The key strings, odd spellings included,
 * must match the content file letter by letter, so rename a key on both sides together.
 */
#include "app/content/RunTuning.h"

#include "platform/core/Json.h"

namespace qv {

NpcTuning NpcTuning::fromJson(const Json& json) {
    NpcTuning tuning;
    json.read("count", tuning.count);
    json.read("runVx", tuning.runVx);
    json.read("runVy", tuning.runVy);
    json.read("jumpVx", tuning.jumpVx);
    json.read("jumpVy", tuning.jumpVy);
    // Pursuers other than the primary one may leave these out and keep the zeros, so 0 here can
    // mean "not given" as well as a real position or speed.
    json.readIfPresent("x", tuning.x);
    json.readIfPresent("y", tuning.y);
    json.readIfPresent("startVx", tuning.startVx);
    json.readIfPresent("startVy", tuning.startVy);
    json.readIfPresent("waitTime", tuning.waitTime);
    return tuning;
}

// The zeros in the header are only starting values, not tuned defaults. A new key that some worlds
// may lack belongs in `readIfPresent`, with a usable default in the header, as a WorldContent
// field has.
RunTuning RunTuning::fromJson(const Json& json) {
    RunTuning tuning;
    json.read("heroStartId", tuning.heroStartId);
    json.read("x", tuning.x);
    json.read("y", tuning.y);
    json.read("heroStartVx", tuning.heroStartVx);
    json.read("heroStartVy", tuning.heroStartVy);

    json.read("heroRunVx", tuning.heroRunVx);
    json.read("heroWalkVx", tuning.heroWalkVx);

    json.read("heroJumpVx", tuning.heroJumpVx);
    json.read("heroJumpVy", tuning.heroJumpVy);
    // Durations in this record are Millis, unlike ObstacleActionEntry::time, which counts
    // simulation steps. Do not mix the two without a conversion.
    json.read("heroLongJumpDuration", tuning.heroLongJumpDuration);
    json.read("heroLongJumpMaxVy", tuning.heroLongJumpMaxVy);
    json.read("heroDoubleJumpVx", tuning.heroDoubleJumpVx);
    json.read("heroDoubleJumpVy", tuning.heroDoubleJumpVy);
    json.read("heroDoubleJumpUnabledForVY", tuning.heroDoubleJumpUnabledForVY);
    json.read("heroDoubleJumpMinHeight", tuning.heroDoubleJumpMinHeight);

    json.read("heroGlideIndicatorAtHeight", tuning.heroGlideIndicatorAtHeight);
    json.read("heroFlyUpVy", tuning.heroFlyUpVy);
    json.read("heroFlyUpGravity", tuning.heroFlyUpGravity);
    json.read("heroGlideAtVyMoreThan", tuning.heroGlideAtVyMoreThan);
    json.read("heroGlideHeightRequired", tuning.heroGlideHeightRequired);
    json.read("heroGlidingVx", tuning.heroGlidingVx);
    json.read("heroGlidingGravityRatio", tuning.heroGlidingGravityRatio);
    json.read("heroGlidingMaxVy", tuning.heroGlidingMaxVy);
    json.read("heroLandAt", tuning.heroLandAt);
    json.read("flyingAvailableAtLevel", tuning.flyingAvailableAtLevel);

    json.read("heroStartEnergy", tuning.heroStartEnergy);
    json.read("heroMaxEnergy", tuning.heroMaxEnergy);
    json.read("heroRunEnergyStep", tuning.heroRunEnergyStep);
    json.read("heroDoubleJumpEnergyStep", tuning.heroDoubleJumpEnergyStep);
    json.read("heroFlyingAvailableAtEnergy", tuning.heroFlyingAvailableAtEnergy);
    json.read("heroFlyMoveEnergyCost", tuning.heroFlyMoveEnergyCost);
    json.read("heroEnergyAfterTornadoMultiplier", tuning.heroEnergyAfterTornadoMultiplier);

    json.read("heroEscapeEnergyNeed", tuning.heroEscapeEnergyNeed);
    json.read("heroEscapeSpeedMultiplier", tuning.heroEscapeSpeedMultiplier);
    json.read("heroEscapeRunDuration", tuning.heroEscapeRunDuration);
    json.read("heroEscapeRunShieldDuration", tuning.heroEscapeRunShieldDuration);
    json.read("heroCaughtPeriod", tuning.heroCaughtPeriod);
    json.read("ressurectShieldTime", tuning.ressurectShieldTime);

    // A map from a pursuer's name to its own NpcTuning. It is separate from the world's `npcs`
    // key, which lists what to load.
    json.read("npc", tuning.npc);
    json.read("maxNpcAtOnce", tuning.maxNpcAtOnce);
    json.read("npcSuccessRatio", tuning.npcSuccessRatio);
    json.read("npcAppearFromLeftRatio", tuning.npcAppearFromLeftRatio);
    json.read("npcChaseGetReadyAtDistP", tuning.npcChaseGetReadyAtDistP);
    json.read("npcChaseLength", tuning.npcChaseLength);
    json.read("leftSideNpcRayToBecomePuzzled", tuning.leftSideNpcRayToBecomePuzzled);
    json.read("rightSideNpcRayToBecomePuzzled", tuning.rightSideNpcRayToBecomePuzzled);
    // These four fields are optionals, not NaN like the unset densities of WorldContent. Test them
    // for a value before use; a given 0 is a value.
    json.read("npcGapAppereance", tuning.npcGapAppereance);
    json.read("npcRandomAppereance", tuning.npcRandomAppereance);
    json.read("npcGapAppereanceInBush", tuning.npcGapAppereanceInBush);
    json.read("npcRandomAppereanceInBush", tuning.npcRandomAppereanceInBush);

    return tuning;
}

} // namespace qv
