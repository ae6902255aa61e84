/*
 * Shows one obstacle as up to three images and an animation, spread over the layers of the ground.
 * The constructor builds what the content has, `init` places it for a model, and `leaveScene`
 * detaches it so that the view can wait for its next model. Steps common to the images loop over
 * `images_`, which points to those that exist.
 */
#include "view/elements/ObstacleView.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentWorldElements.h"
#include "app/content/ObstacleEntry.h"
#include "platform/host/Renderer.h"
#include "view/layers/GroundLayer.h"
#include "world/obstacles/ObstacleElement.h"

namespace qv {

ObstacleView::ObstacleView(Context& c, const ObstacleEntry& entry) : entity(entry) {
    WorldElementEntry* element = c.cnt->cntWorldElements->getObjectById(entry.elementId);
    if (element == nullptr) {
        Console::logError("No worldElement for obstacle setting", entry.id, entry.elementId);
        // The view stays usable but empty: `init` places nothing and `rightEdge` falls back on the
        // model.
        return;
    }
    element_ = element;

    const auto makeImage = [&](std::optional<WorldPicture>& picture) {
        std::shared_ptr<WorldAssetViewScaled> image;
        if (picture) {
            // Works on the content entry itself, not on a copy, so it also holds for later users
            // of this element.
            picture->removeRandomness();
            image = std::make_shared<WorldAssetViewScaled>(entry.id, c, *picture);
            images_.push_back(image.get());
        }
        return image;
    };
    // The order of these calls decides which image is `images_.front()`, the one `rightEdge`
    // measures.
    middleImage = makeImage(element->mid);
    frontImage = makeImage(element->front);
    rearImage = makeImage(element->rear);

    if (element->anim) {
        animation = std::make_shared<FrameClipAnim>(c, element->anim->id);
        animation->setLoopable(!element->anim->onTrigger);
        if (element->anim->additive) {
            animation->setBlendMode(BlendMode::Add);
        }
    }
}

void ObstacleView::init(ObstacleElement& newModel, GroundLayer& ground) {
    model = &newModel;
    for (WorldAssetViewScaled* image : images_) {
        image->init(model->x, model->y, model->rotation, model->scale, model->scale);
    }
    if (frontImage) {
        ground.addToLayer(GroundLayer::LAY_FRONT, frontImage);
    }
    if (middleImage) {
        ground.obstaclesLayer->addChild(middleImage);
    }
    if (rearImage) {
        ground.addToLayer(GroundLayer::LAY_REAR, rearImage);
    }
    if (animation) {
        placeAnimation(ground);
    }
}

void ObstacleView::placeAnimation(GroundLayer& ground) {
    // A triggered animation waits hidden until `playAnimation`; any other starts at once.
    if (element_->anim->onTrigger) {
        stopAnimation();
    } else {
        playAnimation();
    }
    animation->setPosition(model->x, model->y);
    animation->setScale(model->scale);
    // The model's rotation is in degrees. The images convert it themselves, but the clip wants
    // radians.
    animation->setClipRotation(model->rotation * RADIANS_PER_DEGREE);
    ground.addToLayer(element_->anim->layer, animation);
}

void ObstacleView::leaveScene() {
    for (WorldAssetViewScaled* image : images_) {
        image->removeFromParent();
    }
    if (animation) {
        stopAnimation();
        animation->removeFromParent();
    }
}

// With the pivot inside the picture, x plus the full width lies at or past the true edge. For x
// 400, width 120 and a centred pivot it gives 520, where the picture ends at 460.
double ObstacleView::rightEdge() const {
    // Without a picture the model's own place must serve, or it would be dropped on sight.
    return images_.empty() ? model->right() : images_.front()->x() + images_.front()->w;
}

void ObstacleView::updatePosition(double x, double y) {
    for (WorldAssetViewScaled* image : images_) {
        image->setPosition(x, y);
    }
}

void ObstacleView::turnMiddleImage(double radians) {
    if (middleImage) {
        // Counts from the resting rotation, so turns do not add up: 0.1 passed twice leaves it at
        // 0.1.
        middleImage->setRotation(middleImage->orignalRotation + radians);
    }
}

void ObstacleView::showMiddleImage(bool shown) {
    if (middleImage) {
        middleImage->setVisible(shown);
    }
}

void ObstacleView::playAnimation() {
    if (animation) {
        animation->setVisible(true);
        animation->play();
    }
}

void ObstacleView::stopAnimation() {
    if (animation) {
        animation->setVisible(false);
        animation->stop();
    }
}

} // namespace qv
