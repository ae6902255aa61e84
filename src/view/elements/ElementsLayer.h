#pragma once

#include "view/elements/CollectableView.h"
#include "view/elements/ElementViews.h"
#include "view/elements/ObstacleView.h"
#include "view/elements/PlatformView.h"

namespace qv {

class EngineContext;

/// Gives the obstacles, platforms and collectables just generated their views, and takes back
/// those that the camera has left behind.
class ElementsLayer final : public Owner {
public:
    ElementsLayer(Context& c, EngineContext& ec, GroundLayer& ground);

    /// Takes every view back. The generators reset their own models.
    void init();
    /// To be called after anything is generated, before the next simulation step.
    void updateView();

private:
    // The wobble swings this far to either side, each way in this time.
    static constexpr double WOBBLE_ANGLE = 0.1 * PI;
    static constexpr double WOBBLE_SECONDS = 0.075;

    void fillPools();
    void cleanScene();
    void showNewObstacles();
    void showNewPlatforms();
    void showNewCollectables();
    void updateCollectablesPowerUpEffect();
    bool isBoosted(const CollectableEntry& entry) const;

    Context& c_;
    GameStateContext& gsc_;
    GroundLayer& ground_;
    CollectableView::Shared shared_;
    ElementViews<ObstacleEntry, ObstacleView> obstacles_;
    ElementViews<PlatformEntry, PlatformView> platforms_;
    ElementViews<CollectableEntry, CollectableView> collectables_;
};

} // namespace qv
