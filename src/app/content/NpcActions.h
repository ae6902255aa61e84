#pragma once

#include <map>

namespace qv {

class Json;

enum class NpcAction { None, Jump };

/// The content of npcInteractions.json: what a pursuer does at each kind of ground block.
struct NpcActions {
    std::map<int, NpcAction> byBlockId;

    NpcAction at(int blockId) const;

    static NpcActions fromJson(const Json& json);
};

} // namespace qv
