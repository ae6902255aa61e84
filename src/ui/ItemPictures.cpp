/*
 * Resolves power-ups in the content, by text key or by number, and turns the entry's asset name
 * into a picture.
 */
#include "ui/ItemPictures.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"

namespace qv {

int extraLifeId(const Context& c) {
    // The spelling is the lookup key, so it has to match the content's own.
    return c.cnt->cntPowerUp->idOf("ressurect");
}

std::shared_ptr<ImageScaled> makePowerUpIcon(Context& c, int powerUpId) {
    if (const PowerUpEntry* entry = c.cnt->cntPowerUp->getById(powerUpId)) {
        return c.assets->getScaledImage(entry->asset);
    }
    Console::logError("No power-up with id", powerUpId);
    return c.assets->getScaledImage(Assets::DEFAULT_TEXTURE_NAME);
}

} // namespace qv
