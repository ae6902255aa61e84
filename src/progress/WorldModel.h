#pragma once

namespace qv {

class Context;
struct WorldContent;

/// Points at the tuning of the world being played.
class WorldModel final {
public:
    explicit WorldModel(Context& context);

    void setWorld(WorldContent& world) { content = &world; }

    /// Never null. Not const, since each run writes its seed there.
    WorldContent* content;
};

} // namespace qv
