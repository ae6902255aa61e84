#pragma once

#include "platform/core/Units.h"

#include <map>
#include <optional>
#include <string>

namespace qv {

class Json;

/// A pursuer's record in the `npc` map of a world.
struct NpcTuning {
    int count = 0;
    double runVx = 0;
    double runVy = 0;
    double jumpVx = 0;
    double jumpVy = 0;

    // Only the primary pursuer has these.
    double x = 0;
    double y = 0;
    double startVx = 0;
    double startVy = 0;
    Millis waitTime = 0;

    static NpcTuning fromJson(const Json& json);
};

/// The keys of a world that tune the hero and the pursuers; docs/content.md explains each.
struct RunTuning {
    // Where the hero starts, before the correction for the character scale.
    std::string heroStartId;
    double x = 0;
    double y = 0;
    double heroStartVx = 0;
    double heroStartVy = 0;

    // Running.
    double heroRunVx = 0;
    double heroWalkVx = 0;

    // Jumping. The horizontal speeds apply only from a standstill.
    double heroJumpVx = 0;
    double heroJumpVy = 0;
    Millis heroLongJumpDuration = 0;
    double heroLongJumpMaxVy = 0;
    double heroDoubleJumpVx = 0;
    double heroDoubleJumpVy = 0;
    double heroDoubleJumpUnabledForVY = 0;
    double heroDoubleJumpMinHeight = 0;

    // Flying and gliding.
    double heroGlideIndicatorAtHeight = 0;
    double heroFlyUpVy = 0;
    double heroFlyUpGravity = 0;
    double heroGlideAtVyMoreThan = 0;
    double heroGlideHeightRequired = 0;
    double heroGlidingVx = 0;
    double heroGlidingGravityRatio = 0;
    double heroGlidingMaxVy = 0;
    double heroLandAt = 0;
    int flyingAvailableAtLevel = 0;

    // Energy.
    double heroStartEnergy = 0;
    double heroMaxEnergy = 0;
    double heroRunEnergyStep = 0;
    double heroDoubleJumpEnergyStep = 0;
    double heroFlyingAvailableAtEnergy = 0;
    double heroFlyMoveEnergyCost = 0;
    double heroEnergyAfterTornadoMultiplier = 0;

    // The escape run, the hold by a boy or fox, and the second chance.
    double heroEscapeEnergyNeed = 0;
    double heroEscapeSpeedMultiplier = 0;
    Millis heroEscapeRunDuration = 0;
    Millis heroEscapeRunShieldDuration = 0;
    Millis heroCaughtPeriod = 0;
    Millis ressurectShieldTime = 0;

    // The pursuers.
    std::map<std::string, NpcTuning, std::less<>> npc;
    int maxNpcAtOnce = 0;
    double npcSuccessRatio = 0;
    double npcAppearFromLeftRatio = 0;
    double npcChaseGetReadyAtDistP = 0;
    double npcChaseLength = 0;
    int leftSideNpcRayToBecomePuzzled = 0;
    int rightSideNpcRayToBecomePuzzled = 0;
    std::optional<double> npcGapAppereance;
    std::optional<double> npcRandomAppereance;
    std::optional<double> npcGapAppereanceInBush;
    std::optional<double> npcRandomAppereanceInBush;

    static RunTuning fromJson(const Json& json);
};

} // namespace qv
