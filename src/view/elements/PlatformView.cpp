/*
 * Shows one platform as a single image that bounces when hit. `init` links view and model and
 * places the image; `leaveScene` halts the bounce and detaches the image.
 */
#include "view/elements/PlatformView.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentWorldElements.h"
#include "view/layers/GroundLayer.h"

namespace qv {

PlatformView::PlatformView(Context& c, const PlatformEntry& entry) : entity(entry) {
    WorldElementEntry* element = c.cnt->cntWorldElements->getObjectById(entry.elementId);
    if (element == nullptr) {
        Console::logError("No worldElement for platform setting", entry.id, entry.elementId);
        return;
    }
    if (!element->mid) {
        Console::logError("No mid property in platform worldElement entity data", entry.id,
                          entry.elementId, element->id);
        return;
    }
    element->mid->removeRandomness();
    middleImage = std::make_shared<WorldAssetViewScaled>(entry.id, c, *element->mid);
    // Waits paused until `hit`. With the model at y 300 the image jumps to 340 and returns to 300
    // within 0.2 s. The model is read at each step, so the same tween serves later platforms.
    bounce_ = c.tweens.over(*middleImage, BOUNCE_SECONDS)
                  .value(BOUNCE_DEPTH, 0, [this](double dip) { middleImage->setY(model->y + dip); })
                  .ease(Ease::CubicIn)
                  .paused();
}

void PlatformView::init(PlatformElement& newModel, GroundLayer& ground) {
    model = &newModel;
    model->data.view = this;
    if (middleImage) {
        middleImage->init(model->x, model->y, model->rotation, model->size, model->size);
        ground.platformLayer->addChild(middleImage);
    }
}

void PlatformView::leaveScene() {
    // A bounce left running would go on moving the image after the view has left its platform.
    bounce_.pause();
    if (middleImage) {
        middleImage->removeFromParent();
    }
}

double PlatformView::rightEdge() const {
    // Without an image the surface width serves: 200 at size 1.5 gives 300.
    return model->x + (middleImage ? middleImage->w : entity.surfaceWidth * model->size);
}

} // namespace qv
