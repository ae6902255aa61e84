/*
 * Turns a texture name into a picture by asking the content map which atlas holds it and then
 * looking that atlas up among the registered ones. Atlases are queued first and then loaded as a
 * batch. Each finished load runs the same completion check, and the one that finds nothing
 * outstanding sets the default texture, builds the fonts and calls back.
 */
#include "app/assets/Assets.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/ContentScaledAssetsMap.h"
#include "app/assets/Fonts.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"

#include <algorithm>

namespace qv {

void Assets::enque(Callback done, const std::string& atlasPath) {
    if (atlasPath.empty()) {
        Console::logError("'atlasPath' cannot be null");
        return;
    }
    readyCallback_ = std::move(done);
    // A new name leaves an empty slot here, which is filled below. A known name is not queued
    // again, though the callback has already been replaced. Paths with the same last segment share
    // a slot: "a/ui" and "b/ui" are both "ui".
    auto& atlas = atlases_[Atlas::nameFromPath(atlasPath)];
    if (!atlas) {
        atlas = std::make_unique<Atlas>(c, atlasPath, [this] { onAtlasLoaded(); });
        atlasesToLoad_.push_back(atlas.get());
    }
}

void Assets::loadAssets() {
    if (atlasesToLoad_.empty() && readyCallback_) {
        readyCallback_();
    }
    // Walks a copy, because an atlas that is already loaded calls back from inside `load()`, and
    // the completion check may then clear the list during the loop.
    for (Atlas* atlas : std::vector(atlasesToLoad_)) {
        atlas->load();
    }
}

Texture Assets::getScaledTexture(std::string_view name) const {
    const std::string_view path = c.cnt->cntScaledAssetsAtlasMap->getAtlasNameForTexture(name);
    // The map gives a path, while the atlases are keyed by its last segment. Without a slash,
    // `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const auto atlas = atlases_.find(path.substr(path.rfind('/') + 1));
    return atlas == atlases_.end() ? defaultTexture_ : atlas->second->getTexture(name);
}

std::shared_ptr<ImageScaled> Assets::getScaledImage(std::string_view name) const {
    return std::make_shared<ImageScaled>(c, name);
}

double Assets::getAtlasScaleForTexture(std::string_view name) const {
    return c.cnt->cntScaledAssetsAtlasMap->getAtlasScaleForTexture(name);
}

Texture Assets::getCollectableTex(const CollectableEntry& item, bool forUi) const {
    const std::string* name = textureNameOf(item, forUi);
    return name != nullptr ? getScaledTexture(*name) : Texture();
}

double Assets::getAtlasScaleForCollectable(const CollectableEntry& item) const {
    const std::string* name = textureNameOf(item, false);
    return name != nullptr ? getAtlasScaleForTexture(*name) : 1;
}

const std::string* Assets::textureNameOf(const CollectableEntry& item, bool forUi) const {
    if (!item.isPowerUpOrJab()) {
        // An empty `assetUi` counts as absent, so the interface then shows the ordinary picture.
        return forUi && !item.assetUi.empty() ? &item.assetUi : &item.asset;
    }
    const PowerUpEntry* powerUp = c.cnt->cntPowerUp->getById(item.powerUpId);
    if (powerUp == nullptr) {
        Console::logError("No powerUp entity for given collectable. Collectable.Id:", item.id,
                          "PowerUp.id:", item.powerUpId);
        return nullptr;
    }
    // Points into the content entry without copying, so the result is valid only as long as that
    // entry is.
    return forUi && powerUp->assetUi ? &*powerUp->assetUi : &powerUp->asset;
}

const TextureAtlas& Assets::getAtlas(const std::string& key) const {
    return atlases_.at(Atlas::nameFromPath(key))->getAtlas();
}

void Assets::onAtlasLoaded() {
    if (!std::ranges::all_of(atlasesToLoad_, &Atlas::loaded)) {
        return;
    }
    // Comes before the fonts, since a lookup that finds no atlas falls back to this texture.
    defaultTexture_ = getScaledTexture(DEFAULT_TEXTURE_NAME);
    // Emptied before the callback, so that atlases queued by the callback form a new batch and are
    // not wiped.
    atlasesToLoad_.clear();
    c.fonts->createLabelFont(getScaledTexture(Fonts::LABEL_FONT_TEXTURE_NAME),
                             getAtlasScaleForTexture(Fonts::LABEL_FONT_TEXTURE_NAME));
    c.fonts->createBigNumbersFont(getScaledTexture(Fonts::BIG_NUMBERS_FONT_TEXTURE_NAME),
                                  getAtlasScaleForTexture(Fonts::BIG_NUMBERS_FONT_TEXTURE_NAME));
    // Called through a copy, because the callback may itself call `enque`, which replaces the
    // member while it is running.
    const Callback ready = readyCallback_;
    ready();
}

} // namespace qv
