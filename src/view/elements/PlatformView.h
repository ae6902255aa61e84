#pragma once

#include "platform/tween/Tween.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "world/items/PlatformElement.h"

namespace qv {

class GroundLayer;

/// The picture of one platform.
class PlatformView final : public PlatformViewPort {
public:
    PlatformView(Context& c, const PlatformEntry& entry);

    void init(PlatformElement& newModel, GroundLayer& ground);
    void leaveScene();
    /// Once this x is left of the screen, so is the whole platform.
    double rightEdge() const;

    void hit() override { bounce_.restart(); }

    const PlatformEntry& entity;
    PlatformElement* model = nullptr;
    /// Null if the content has no picture for it.
    std::shared_ptr<WorldAssetViewScaled> middleImage;

private:
    static constexpr double BOUNCE_DEPTH = 40;
    static constexpr double BOUNCE_SECONDS = 0.2;

    Tween bounce_;
};

} // namespace qv
