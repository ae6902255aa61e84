#pragma once

namespace qv {

/// The deeds that missions count. Each comment names the payload that the deed is reported with.
enum class MissionTypes {
    GRAB_COLLECTABLE,             ///< the collectable's entry
    GRAB_COLLECTABLE_IN_ONE_GAME, ///< the collectable's entry
    USE_POWER_UP,                 ///< the power-up's id
    PLAY_GAME,                    ///< nothing
    HERO_JUMP,                    ///< the hero
    HERO_DOUBLE_JUMP,             ///< the hero
    OMIT_SECONDARY_NPC,           ///< the pursuer's content id
    GET_CAUGHT_SECONDARY_NPC,     ///< the pursuer's content id
    GET_CAUGHT_PRIMARY_NPC,       ///< nothing
    HERO_FLY_FOR,                 ///< the glide's length in world pixels
    HERO_RUN_FOR,                 ///< the hero, at every step
    HERO_SLIDE_FOR,               ///< the hero, at every step
    HERO_DOUBLE_JUMP_FOR,         ///< the hero, at every step
    HERO_JUMP_FOR,                ///< the hero, at every step
    OMIT_OBSTACLE,                ///< the obstacle's content id
    JUMP_OVER_PLATFORMS,          ///< nothing
    FINISH_GAME_IN_AREA,          ///< nothing
    HERO_SLIDE,                   ///< the hero
    HERO_EXHAUSTED,               ///< never reported, and no mission has it
};

} // namespace qv
