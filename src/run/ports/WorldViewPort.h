#pragma once

namespace qv {

class DustPort;
class SceneryPort;

/// What the simulation asks of the drawn world.
class WorldViewPort {
public:
    virtual ~WorldViewPort() = default;

    virtual DustPort& dust() = 0;
    virtual SceneryPort& scenery() = 0;
    /// Gives the obstacles, platforms and collectables just generated their views at once.
    virtual void updateElementViews() = 0;
};

} // namespace qv
