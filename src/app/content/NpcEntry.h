#pragma once

#include "app/content/CharacterShape.h"

#include <optional>
#include <string>

namespace qv {

/// A pursuer of npc.json: its shape, its skeleton and the animation for each of its states.
struct NpcEntry : CharacterShape {
    /// The pursuer whose catch ends the run.
    bool primary = false;
    /// The name of the skeleton description.
    std::string json;

    std::string animationRun;
    std::string animationFailure;
    std::string animationSuccess;
    std::string animationIdle;
    std::optional<std::string> animationWalk;
    std::optional<std::string> animationJump;
    std::optional<std::string> animationSlip;
    std::optional<std::string> animationPuzzled;
    std::optional<std::string> animationBush;
    std::optional<std::string> animationPrepareToAttack;
    /// Never 0: that reads as 1, like an absent key.
    double npcAnimationSpeed = 1;

    /// The offset of the mask icon over a puzzled pursuer.
    double npcMaskPosX = 0;
    double npcMaskPosY = 0;

    // How the level-up window presents it.
    std::string name;
    std::string description;
    std::string whatsNewAsset;

    static NpcEntry fromJson(const Json& json);
};

} // namespace qv
