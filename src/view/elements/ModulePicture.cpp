/*
 * Builds one sprite from a module's scenery, which `showAt` and `hide` then attach to and detach
 * from the ground's middle layer. Elements without a middle picture are passed over.
 */
#include "view/elements/ModulePicture.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentWorldElements.h"
#include "app/content/ModuleEntry.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "view/layers/GroundLayer.h"

namespace qv {

ModulePicture::ModulePicture(Context& c, GroundLayer& ground, const ModuleEntry& module)
    : ground_(ground), sprite_(std::make_shared<ClippingableSprite>()) {
    sprite_->setName(module.id);
    for (const ModuleItem& item : module.assets) {
        if (item.type != ModuleItem::Type::Scenery) {
            continue;
        }
        const WorldElementEntry* element = c.cnt->cntWorldElements->getObjectById(item.id);
        if (element == nullptr) {
            Console::logError("Can't put a world element from module:", item.id,
                              "There's no such in content");
        } else if (element->mid) {
            sprite_->add<WorldAssetViewScaled>(element->id, c, *element->mid)
                ->init(item.x, item.y, item.rot, item.sX, item.sY);
        }
    }
    // Comes after the loop so that the size takes in the pictures just added.
    sprite_->updateWH();
}

void ModulePicture::showAt(double x, double y) {
    sprite_->setPosition(x, y);
    sprite_->setVisible(true);
    ground_.addToLayer(GroundLayer::LAY_MIDDLE, sprite_);
}

// The extent is relative to the sprite, hence the added x. At x 500 with an extent reaching 300,
// the module is behind once the left edge is past 800.
bool ModulePicture::isBehindView() const {
    return sprite_->x() + sprite_->extent().right() < ground_.leftEdge();
}

} // namespace qv
