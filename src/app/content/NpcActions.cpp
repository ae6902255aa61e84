/*
 * Maps ground block ids to what a pursuer does there.
 */
#include "app/content/NpcActions.h"

#include "platform/core/Json.h"

#include <cstdlib>

namespace qv {

NpcAction NpcActions::at(int blockId) const {
    const auto found = byBlockId.find(blockId);
    return found == byBlockId.end() ? NpcAction::None : found->second;
}

NpcActions NpcActions::fromJson(const Json& json) {
    NpcActions actions;
    for (const auto& [blockId, action] : json.members()) {
        // Any word other than "jump" is stored as None, which is also the answer for an unlisted
        // block, so callers cannot tell the two apart.
        actions.byBlockId[std::atoi(blockId.c_str())] =
            action.as<std::string>() == "jump" ? NpcAction::Jump : NpcAction::None;
    }
    return actions;
}

} // namespace qv
