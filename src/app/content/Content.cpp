/*
 * Loads the content files in two stages and reports once when they can be used. The atlas names
 * come first, and their callback creates and starts the other readers, which are also noted in one
 * shared list. Each reader that finishes leads to the same check, which waits until the whole list
 * is loaded, then tests the references between files and either drops the callback or calls it.
 * Nothing starts before `init` is called.
 */
#include "app/content/Content.h"

#include "app/Console.h"
#include "app/assets/ContentScaledAssetsMap.h"
#include "app/assets/ContentSkeletonAssets.h"
#include "app/content/AchievementTable.h"
#include "app/content/AtlasNames.h"
#include "app/content/CollectableEntry.h"
#include "app/content/ContentAnimations.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentCollisions.h"
#include "app/content/ContentCustomization.h"
#include "app/content/ContentEnums.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentMissions.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentObstacles.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/ContentWorldElements.h"
#include "app/content/ContentWorldPhases.h"
#include "app/content/DefaultValues.h"
#include "app/content/HeroEntry.h"
#include "app/content/ModuleEntry.h"
#include "app/content/NpcActions.h"
#include "app/content/NpcEntry.h"
#include "app/content/PhysicsContent.h"
#include "app/content/PlatformEntry.h"
#include "app/content/SerieEntry.h"
#include "app/content/Tips.h"
#include "app/content/WorldContent.h"

#include <algorithm>

namespace qv {

Content::Content(Context& c, Callback done) : c(c), done_(std::move(done)) {}

Content::~Content() = default;

void Content::init() {
    cntScaledAssetsAtlasMap = std::make_unique<ContentScaledAssetsMap>(c);
    cntSkeletonAssets = std::make_unique<ContentSkeletonAssets>(c);
    cntAtlasNames =
        std::make_unique<ContentDocument<AtlasNames>>(c, ContentEnums::ATLAS_NAMES_JSON);
    cntAtlasNames->load([this] {
        // The callback also comes when the file could not be read, so `loaded` has to be asked.
        // Without the atlas names no other reader is started, and `done_` is not called.
        if (cntAtlasNames->loaded()) {
            loadTheRest();
        }
    });
}

template <class Reader, class... Arguments>
void Content::load(std::unique_ptr<Reader>& reader, const Arguments&... arguments) {
    reader = std::make_unique<Reader>(c, arguments...);
    // The list holds plain pointers to objects that the members own, so a reader must not be
    // replaced while the list is still in use.
    readers_.push_back(reader.get());
    // The callback comes in a later turn, when `loadTheRest` has already listed all its readers.
    // If it came at once, the first reader would find itself alone in the list and the check for
    // all would pass too early.
    reader->load([this] { onReaderDone(); });
}

void Content::loadTheRest() {
    load(cntAnimations, ContentEnums::ANIMATION_JSON, ContentEnums::ANIMATIONS_OBJECT_NAME);
    load(cntHero, ContentEnums::HERO_JSON);
    load(cntPhysics, ContentEnums::PHYSICS_JSON);
    load(cntCollisions, ContentEnums::COLLISION_JSON);
    load(cntAssets, ContentEnums::ASSETS_JSON);
    load(cntWorld, ContentEnums::WORLDS_JSON);
    load(cntWorldElements, ContentEnums::WORLD_ELEMENTS_JSON);
    load(cntWorldPhases, ContentEnums::WORLD_PHASES_JSON);
    load(cntDefaultvalues, ContentEnums::DEFAULT_VALUES);
    load(cntNpc, ContentEnums::NPC_JSON);
    load(cntNpcInteractions, ContentEnums::NPC_INTERACTIONS);
    load(cntPowerUp, ContentEnums::POWER_UP);
    load(cntMission, ContentEnums::MISSION);
    load(cntLevelUp, ContentEnums::LEVEL_UP);
    load(cntCollectables, ContentEnums::COLLECTABLES_JSON,
         ContentEnums::COLLECTABLES_JSON_PROPERTY);
    load(cntCollectableSeries, ContentEnums::COLLECTABLE_SERIES_JSON,
         ContentEnums::COLLECTABLES_SERIES_JSON_PROPERTY);
    load(cntObstacles, ContentEnums::OBSTACLES_JSON);
    load(cntPlatforms, ContentEnums::PLATFORMS_JSON, ContentEnums::PLATFORMS_JSON_PROPERTY);
    load(cntModules, ContentEnums::MODULES_JSON, ContentEnums::MODULES_JSON_PROPERTY);
    load(cntAchievements, ContentEnums::ACHIEVEMENTS);
    load(cntTip, ContentEnums::TIP);
    load(cntCustomizations, ContentEnums::CUSTOMIZATIONS);
}

void Content::onReaderDone() {
    // A file that cannot be read calls back without being loaded, and one that does not parse
    // never calls back; either way this test holds for good.
    if (!done_ || !std::ranges::all_of(readers_, &ContentLoader::loaded)) {
        return;
    }
    if (!referencesResolve()) {
        done_ = nullptr;
        return;
    }
    // The member is emptied before the call, so `done` runs at most once, even if it leads back
    // here.
    std::exchange(done_, nullptr)();
}

bool Content::referencesResolve() const {
    // The loop goes on after a bad world, so that one run logs all the missing heroes.
    bool resolved = true;
    // Every run starts with the hero that its world names.
    for (const auto& [id, world] : cntWorld->priv) {
        if (!cntHero->priv.contains(world.heroStartId)) {
            Console::logError(cntWorld->filePath + ": /" + id + "/heroStartId names \"" +
                              world.heroStartId + "\", which " + cntHero->filePath + " lacks");
            resolved = false;
        }
    }
    return resolved;
}

} // namespace qv
