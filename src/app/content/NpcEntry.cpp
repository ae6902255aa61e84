/*
 * Builds a pursuer from JSON: the shared shape first, then its skeleton, animations, mask offset
 * and the texts for the level-up window.
 */
#include "app/content/NpcEntry.h"

#include "platform/core/Json.h"

namespace qv {

NpcEntry NpcEntry::fromJson(const Json& json) {
    NpcEntry entry;
    static_cast<CharacterShape&>(entry) = CharacterShape::fromJson(json);
    json.readIfPresent("primary", entry.primary);
    json.read("json", entry.json);

    // Run, failure, success and idle go into plain strings; the six from walk on go into
    // optionals, so code using one of those must first check that it is set.
    json.read("animationRun", entry.animationRun);
    json.read("animationFailure", entry.animationFailure);
    json.read("animationSuccess", entry.animationSuccess);
    json.read("animationIdle", entry.animationIdle);
    json.read("animationWalk", entry.animationWalk);
    json.read("animationJump", entry.animationJump);
    json.read("animationSlip", entry.animationSlip);
    json.read("animationPuzzled", entry.animationPuzzled);
    json.read("animationBush", entry.animationBush);
    json.read("animationPrepareToAttack", entry.animationPrepareToAttack);
    // The fallback of 0 joins an absent key and a written 0 into one case, which skips the
    // assignment.
    if (const double speed = json.get("npcAnimationSpeed", 0.0); speed != 0) {
        entry.npcAnimationSpeed = speed;
    }

    json.readIfPresent("npcMaskPosX", entry.npcMaskPosX);
    json.readIfPresent("npcMaskPosY", entry.npcMaskPosY);
    json.read("name", entry.name);
    json.read("description", entry.description);
    json.read("whatsNewAsset", entry.whatsNewAsset);
    return entry;
}

} // namespace qv
