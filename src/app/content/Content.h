#pragma once

#include "app/content/ContentLoader.h"

namespace qv {

template <class Entry>
class ContentObjectsJson;

class ContentAnimations;
class ContentAssets;
class ContentCollisions;
class ContentCustomization;
class ContentLevelUp;
class ContentMissions;
class ContentObstacles;
class ContentPowerUps;
class ContentScaledAssetsMap;
class ContentSkeletonAssets;
class ContentWorldElements;
class ContentWorldPhases;
struct AchievementTable;
struct AtlasNames;
struct CollectableEntry;
struct DefaultValues;
struct HeroEntry;
struct ModuleEntry;
struct NpcActions;
struct NpcEntry;
struct PhysicsContent;
struct PlatformEntry;
struct SerieEntry;
struct Tips;
struct WorldContent;

/// The rules and tuning of the game: one reader for each file of the content folder.
class Content final {
public:
    /// `done` comes once every file is in and what they name of each other is there, and never if
    /// one fails.
    Content(Context& c, Callback done);
    ~Content();

    void init();

    std::unique_ptr<ContentScaledAssetsMap> cntScaledAssetsAtlasMap;
    std::unique_ptr<ContentSkeletonAssets> cntSkeletonAssets;
    std::unique_ptr<ContentDocument<AtlasNames>> cntAtlasNames;

    std::unique_ptr<ContentAnimations> cntAnimations;
    std::unique_ptr<ContentDocument<std::map<std::string, HeroEntry, std::less<>>>> cntHero;
    std::unique_ptr<ContentDocument<PhysicsContent>> cntPhysics;
    std::unique_ptr<ContentCollisions> cntCollisions;

    std::unique_ptr<ContentAssets> cntAssets;
    /// By world id.
    std::unique_ptr<ContentDocument<std::map<std::string, WorldContent>>> cntWorld;
    std::unique_ptr<ContentWorldElements> cntWorldElements;
    std::unique_ptr<ContentWorldPhases> cntWorldPhases;
    std::unique_ptr<ContentDocument<DefaultValues>> cntDefaultvalues;
    std::unique_ptr<ContentDocument<std::map<std::string, NpcEntry, std::less<>>>> cntNpc;
    std::unique_ptr<ContentDocument<NpcActions>> cntNpcInteractions;
    std::unique_ptr<ContentPowerUps> cntPowerUp;

    std::unique_ptr<ContentMissions> cntMission;
    std::unique_ptr<ContentLevelUp> cntLevelUp;
    std::unique_ptr<ContentObjectsJson<CollectableEntry>> cntCollectables;
    std::unique_ptr<ContentObjectsJson<SerieEntry>> cntCollectableSeries;
    std::unique_ptr<ContentObstacles> cntObstacles;
    std::unique_ptr<ContentObjectsJson<PlatformEntry>> cntPlatforms;
    std::unique_ptr<ContentObjectsJson<ModuleEntry>> cntModules;
    std::unique_ptr<ContentDocument<AchievementTable>> cntAchievements;
    std::unique_ptr<ContentDocument<Tips>> cntTip;
    std::unique_ptr<ContentCustomization> cntCustomizations;

private:
    void loadTheRest();
    template <class Reader, class... Arguments>
    void load(std::unique_ptr<Reader>& reader, const Arguments&... arguments);
    void onReaderDone();
    /// Logs each entry that names one of another file that it lacks, where the game cannot go on
    /// without it.
    bool referencesResolve() const;

    Context& c;
    Callback done_;
    std::vector<const ContentLoader*> readers_;
};

} // namespace qv
