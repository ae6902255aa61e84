/*
 * Holds the path of each content file and the root property of those files that are read as one
 * list of entries. `Content` passes these to its readers, and `ContentLoader` resolves the paths
 * against the application folder.
 */
#pragma once

namespace qv {

/// Where the content files are, and under which property the list files keep their entries.
struct ContentEnums {
    // This file is loaded ahead of the others, which are started only when it is in.
    static constexpr const char* ATLAS_NAMES_JSON = "content/atlasNames.json";
    static constexpr const char* ANIMATION_JSON = "content/animations.json";
    static constexpr const char* HERO_JSON = "content/hero.json";
    static constexpr const char* PHYSICS_JSON = "content/physics.json";
    static constexpr const char* ASSETS_JSON = "content/assets.json";
    static constexpr const char* COLLISION_JSON = "content/collision.json";
    // Each world's `heroStartId` has to be a key of the hero file, or `Content` does not report
    // that it is done.
    static constexpr const char* WORLDS_JSON = "content/worlds.json";
    static constexpr const char* WORLD_ELEMENTS_JSON = "content/worldElements.json";
    static constexpr const char* WORLD_PHASES_JSON = "content/worldPhases.json";
    static constexpr const char* DEFAULT_VALUES = "content/defaultValues.json";
    static constexpr const char* NPC_JSON = "content/npc.json";
    static constexpr const char* NPC_INTERACTIONS = "content/npcInteractions.json";
    static constexpr const char* POWER_UP = "content/powerUp.json";
    static constexpr const char* MISSION = "content/missions.json";
    // This file has no list: its levels lie under the keys "1" up to its `count`.
    static constexpr const char* LEVEL_UP = "content/levelUp.json";
    static constexpr const char* COLLECTABLES_JSON = "content/collectables.json";
    static constexpr const char* COLLECTABLE_SERIES_JSON = "content/collectableSeries.json";
    static constexpr const char* OBSTACLES_JSON = "content/obstacles.json";
    static constexpr const char* PLATFORMS_JSON = "content/platforms.json";
    static constexpr const char* MODULES_JSON = "content/modules.json";
    static constexpr const char* ACHIEVEMENTS = "content/achievements.json";
    static constexpr const char* TIP = "content/tip.json";
    static constexpr const char* CUSTOMIZATIONS = "content/customizations.json";

    // These go to `ContentObjectsJson` as its third argument and must match the key in the file
    // exactly. If the root lacks the key, the reader logs it and stays empty.
    static constexpr const char* ANIMATIONS_OBJECT_NAME = "animations";
    static constexpr const char* COLLECTABLES_JSON_PROPERTY = "collectables";
    // The key is not the file's name here: collectableSeries.json keeps its entries under
    // `series`.
    static constexpr const char* COLLECTABLES_SERIES_JSON_PROPERTY = "series";
    static constexpr const char* PLATFORMS_JSON_PROPERTY = "platforms";
    static constexpr const char* MODULES_JSON_PROPERTY = "modules";
};

} // namespace qv
