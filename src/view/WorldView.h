#pragma once

#include "platform/display/Container.h"
#include "run/ports/WorldViewPort.h"

#include <array>

namespace qv {

class BasicLayer;
class Context;
class EngineContext;
class GroundLayer;
class MountainsLayer;
class SkyLayer;

/// The root of the drawn world: the sky, the mountains and the ground, moved by the camera.
class WorldView final : public Container, public WorldViewPort {
public:
    /// `completeCallback` comes once, when the view has reached the stage with all its layers.
    WorldView(Context& c, EngineContext& ec, Callback completeCallback);
    ~WorldView() override;

    /// Resets the layers for a run and lays its first ground.
    void init();
    void update(double animSeconds);

    // For the camera, in this order after each of its moves.
    void scrollTo(double dx, double dy);
    void adjustScale(double zoom);
    /// Fills the air ahead of a flying hero, and hides what is out of sight.
    void updateClipBounds();

    DustPort& dust() override;
    SceneryPort& scenery() override;
    void updateElementViews() override;

    std::shared_ptr<GroundLayer> ground;

private:
    void addLayers();
    void onLayerReady();

    EngineContext& ec_;
    Callback completeCallback_;
    std::shared_ptr<SkyLayer> sky_;
    std::shared_ptr<MountainsLayer> background_;
    /// All three, from the back.
    std::array<std::shared_ptr<BasicLayer>, 3> layers_;
};

} // namespace qv
