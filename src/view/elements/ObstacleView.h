#pragma once

#include "view/elements/FrameClipAnim.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "world/obstacles/ObstacleViewPort.h"

#include <vector>

namespace qv {

class GroundLayer;
class ObstacleElement;
struct ObstacleEntry;

/// The pictures and the animation of one obstacle, each in its own layer. Any of them may be
/// absent.
class ObstacleView final : public ObstacleViewPort {
public:
    ObstacleView(Context& c, const ObstacleEntry& entry);

    void init(ObstacleElement& newModel, GroundLayer& ground);
    void leaveScene();
    /// Once this x is left of the screen, so is the whole obstacle.
    double rightEdge() const;

    /// Moves the pictures; the animation stays where it was placed.
    void updatePosition(double x, double y) override;
    void turnMiddleImage(double radians) override;
    void showMiddleImage(bool shown) override;
    void playAnimation() override;
    void stopAnimation() override;

    const ObstacleEntry& entity;
    ObstacleElement* model = nullptr;
    std::shared_ptr<WorldAssetViewScaled> rearImage;
    std::shared_ptr<WorldAssetViewScaled> middleImage;
    std::shared_ptr<WorldAssetViewScaled> frontImage;
    std::shared_ptr<FrameClipAnim> animation;

private:
    void placeAnimation(GroundLayer& ground);

    const WorldElementEntry* element_ = nullptr;
    /// Those that exist, the main one first: the middle image, else the front, else the rear.
    std::vector<WorldAssetViewScaled*> images_;
};

} // namespace qv
