#pragma once

#include <string>
#include <vector>

namespace qv {

class Json;

/// One thing placed by a module.
struct ModuleItem {
    /// In the order of the codes `t`.
    enum class Type { Block, Scenery, Collectable, Obstacle, Platform, Fill, Unknown };

    static ModuleItem fromJson(const Json& json);

    Type type = Type::Unknown;
    /// The code as it is written.
    double t = 0;
    std::string id;
    /// The id of a block as a number.
    int blockId = 0;
    // From the point where the chain reaches the module.
    double x = 0;
    double y = 0;
    /// Degrees.
    double rot = 0;
    double sX = 1;
    double sY = 1;
};

/// A hand-made stretch of ground of modules.json, with everything that stands on it.
struct ModuleEntry {
    static ModuleEntry fromJson(const Json& json);

    std::string id;
    int firstBlockId = 0;
    std::vector<ModuleItem> assets;
};

} // namespace qv
