/*
 * Ties the interface's picture names to compile-time constants, so that code asks for a picture by
 * symbol and a misspelt symbol fails to compile. Everything in the struct is static, so no
 * instance is needed. Texts that arrive at run time go through byName instead, and its caller has
 * to handle null. Several constants hold the same text: they are separate names for one picture,
 * and the text alone does not tell which constant was meant. The values are plain pointers, so ==
 * compares addresses; compare the characters to compare names.
 */
#pragma once

#include <string_view>

namespace qv {

/// The names of the interface's pictures in the atlases.
struct UiTexturesEnum {
    /// The texture of the constant with this name, as content files give it; null for other texts.
    static const char* byName(std::string_view constant);

    // Window furniture.
    static constexpr const char* MAIN_BOARD_IMG = "ui_pop_deska";
    // MainBoard hangs this picture and the next at its left corners, and either can be left out.
    static constexpr const char* FLOWER_TOP = "ui_pop_roslinki_3";
    // The plant is placed by its own height, so a taller picture grows upwards and its foot stays
    // put.
    static constexpr const char* FLOWER_BOTTOM = "ui_pop_roslinki_2";
    static constexpr const char* NAIL = "ui_pop_nail";
    // AddCoinsWidget stretches this one in both directions to fit the balance, so it is not drawn
    // in fixed proportions.
    static constexpr const char* HEADER_BOARD_IMG = "ui_pop_deska_small";
    static constexpr const char* CENTER_BOARD_IMG = "ui_pop_tlo_kartka";
    static constexpr const char* SHEET_IMG = "ui_pop_plakat";
    static constexpr const char* MISSIONS_BACK_IMG = "ui_pop_deska_smaller";
    // The number is part of the name and padded to four digits: the third is 0003, not 3.
    static constexpr const char* ROLL_1 = "ui_store_zwij0001";
    static constexpr const char* ROLL_2 = "ui_store_zwij0002";
    static constexpr const char* ROLL_3 = "ui_store_zwij0003";
    static constexpr const char* ROLL_4 = "ui_store_zwij0004";
    static constexpr const char* STORE_VANDRELGAMES_IMG = "ui_pop_polob_nas";
    static constexpr const char* CLOUD_COIMCS_IMG = "ui_hud_chmurka_komiks";
    static constexpr const char* CLOUD_TUTORIAL_IMG = "ui_hud_chmurka";
    // Not every name begins with ui_: there are nat_ and ele_ here, and item_ and par_ further
    // down. Code that picked out these pictures by the ui_ prefix would miss them.
    static constexpr const char* LEFT_FLOWER = "nat_tr_02";
    static constexpr const char* RIGHT_FLOWER = "nat_tr_03";
    static constexpr const char* CHARACTER = "ele_strach";

    // Buttons and their icons.
    static constexpr const char* BUTTON_NORMAL_1 = "ui_pop_btn-normal1";
    // The numbers 1 to 3 run alike through the normal, green and red names, so BUTTON_NORMAL_2 has
    // its counterparts in BUTTON_GREEN_2 and BUTTON_RED_2.
    static constexpr const char* BUTTON_NORMAL_2 = "ui_pop_btn-normal2";
    static constexpr const char* BUTTON_NORMAL_3 = "ui_pop_btn-normal3";
    static constexpr const char* BUTTON_GREEN_1 = "ui_pop_btn-green1";
    static constexpr const char* BUTTON_GREEN_2 = "ui_pop_btn-green2";
    static constexpr const char* BUTTON_GREEN_3 = "ui_pop_btn-green3";
    static constexpr const char* BUTTON_RED_1 = "ui_pop_btn-red1";
    static constexpr const char* BUTTON_RED_2 = "ui_pop_btn-red2";
    static constexpr const char* BUTTON_RED_3 = "ui_pop_btn-red3";
    static constexpr const char* EXIT_IMG = "ui_pop_exit-btn";
    // The blue corner button is the same picture as EXIT_IMG; only the red one has a texture of
    // its own.
    static constexpr const char* EXIT_CORNER_BTN_IMG_BLUE = "ui_pop_exit-btn";
    static constexpr const char* EXIT_CORNER_BTN_IMG_RED = "ui_pop_exit-red";
    // Play, resume, credits and help share one picture. Repainting the texture changes all four,
    // while a new text in one constant changes that one alone.
    static constexpr const char* PLAY_IMG = "ui_pop_play";
    static constexpr const char* RESUME_IMG = "ui_pop_play";
    static constexpr const char* CREDITS_IMG = "ui_pop_play";
    static constexpr const char* HELP_IMG = "ui_pop_play";
    static constexpr const char* RELOAD_IMG = "ui_pop_retry";
    static constexpr const char* SOUND_ON_IMG = "ui_set_music";
    static constexpr const char* MUSIC_ON_IMG = "ui_set_sound";
    // The off picture has the name of its on picture with _off added, here ui_set_music and
    // ui_set_music_off. Keep the two in step when either changes.
    static constexpr const char* SOUND_OFF_IMG = "ui_set_music_off";
    static constexpr const char* MUSIC_OFF_IMG = "ui_set_sound_off";
    static constexpr const char* PAUSE_BTN_IMG = "ui_set_pause";
    // Constant and texture are worded differently here, so a search for one will not turn up the
    // other.
    static constexpr const char* ESCAPE_BTN_IMG = "ui_pop_speedup";
    static constexpr const char* CLOCK_BTN_IMG = "ui_pop_clock";
    static constexpr const char* BANANA_BTN_IMG = "ui_pop_banana";
    // The green plus carries a suffix and the blue one has the bare name. AddCoinsWidget scales
    // the green one to the height of its text, so the texture's own size does not decide how large
    // it appears there.
    static constexpr const char* PLUS_ICON_IMG_GREEN = "ui_pop_btn-plus-green";
    static constexpr const char* PLUS_ICON_IMG_BLUE = "ui_pop_btn-plus";
    static constexpr const char* MINUS_ICON_BLUE_IMG = "ui_pop_btn-minus";
    static constexpr const char* POWER_UP_INFO = "ui_pop_btn-info";
    static constexpr const char* FB_IMG = "ui_pop_fb";
    static constexpr const char* TWITTER_IMG = "ui_pop_twitter";
    // Spelling and capitals are part of the text that is looked up, so tidying them here alone
    // would ask for a different name.
    static constexpr const char* ACHIEVEMENT_BUTTON = "achievments_UI";
    static constexpr const char* LEADERBOARD_BUTTON = "ranking_UI";
    static constexpr const char* GOOGLE = "ui_google";
    static constexpr const char* IOS = "ui_game_center";
    // Despite the similar constants, this and CHICKEN_HOUSE_IMG are two different textures, so one
    // cannot stand in for the other.
    static constexpr const char* CHICKEN_HOUSE = "ui_hud_hen_house";
    static constexpr const char* CHICKEN_HOUSE_IMG = "ui_pop_home";
    static constexpr const char* FIREPLACE_IMG = "ui_hud_kurnik_blyski";
    static constexpr const char* CHICKEN_HOUSE_INDICATOR_IMG = "ui_hud_wykrzyknik_chmurka";
    static constexpr const char* COMPANY_LOGO = "ui_hud_logo_vandrel";
    static constexpr const char* SETTINGS = "ui_hud_setting";
    static constexpr const char* CUSTOMIZE_HATS = "ui_btn_czapki";
    static constexpr const char* CUSTOMIZE_BODY = "ui_btn_ubrania";
    static constexpr const char* CUSTOMIZE_SHOES = "ui_btn_buty";
    static constexpr const char* FAILURE_RED_CROSS = "ui_pop_iks";

    // Gauges, counters and rewards.
    static constexpr const char* HUD_ENERGY_BAR_BACK = "ui_hud_e00";
    static constexpr const char* HUD_ENERGY_BAR = "ui_hud_e10";
    static constexpr const char* HUD_ENERGY_SIGN = "ui_hud_jablko";
    static constexpr const char* ENBAR_QUORVEL_STATE_INDICATOR = "ui_hud_skrz1";
    static constexpr const char* HUD_WATCH_OUT_INDICATOR = "ui_hud_wykrzykniki";
    static constexpr const char* HUD_BABA_DISTANCE_BACK = "ui_hud_brazowy_pasek";
    static constexpr const char* HUD_BABA_DISTANCE_HERO_ICO = "ui_hud_chicken_ico";
    static constexpr const char* HUD_BABA_DISTANCE_BABA_ICO = "ui_hud_baba_ico_m";
    static constexpr const char* HUD_BABA_DISTANCE_MAX = "ui_hud_p6";
    // The level progress uses the same two textures as HUD_BABA_DISTANCE_BACK and
    // HUD_BABA_DISTANCE_MAX, so repainting either texture changes both gauges.
    static constexpr const char* MIN_LEVEL_PROGRESS = "ui_hud_brazowy_pasek";
    static constexpr const char* MAX_LEVEL_PROGRESS = "ui_hud_p6";
    static constexpr const char* EXP_BAR_BACK = "ui_hud_pasek_energia_tlo";
    static constexpr const char* EXP_BAR_FRONT = "ui_hud_pasek_energia";
    static constexpr const char* DISTANCE_M = "ui_hud_m_eb";
    // AddCoinsWidget draws this at a native scale of 0.65 and derives the plank's height from it,
    // so a taller coin also makes a taller plank.
    static constexpr const char* COIN_SMALL = "ui_hud_moneta_mala_str";
    static constexpr const char* COIN_NO_BORDER = "item_moneta_ui";
    static constexpr const char* COIN_BIG = "ui_hud_moneta_duza_stroke";
    static constexpr const char* EXP_BIG_IMG = "item_exp";
    static constexpr const char* JAJO = "item_jajo_ui";
    static constexpr const char* STAR_IMG = "ui_pup_gwiazdka";
    // Both sparks are one picture, so the two effects cannot differ by texture.
    static constexpr const char* SPARK_GRABBED = "ui_star_blank_small";
    static constexpr const char* SPARK_LEVEL_UP = "ui_star_blank_small";
    // Shared with EXP_ANIMATION_IMG, so a change to the texture shows in both places.
    static constexpr const char* BLEND_STAR = "par_star_blurred";
    static constexpr const char* EXP_ANIMATION_IMG = "par_star_blurred";
    static constexpr const char* COMPLETE_TICK = "ui_mico_mision_compl";

    // Power-up widgets.
    static constexpr const char* POWER_UP_SLOT_IMG = "ui_pup_slot";
    // Three star names lie close together: ui_pup_star, ui_pup_star_slot and ui_pup_star_small.
    // STAR_IMG above is yet another texture.
    static constexpr const char* POWER_UP_UPGRADE_STAR_IMG = "ui_pup_star";
    static constexpr const char* POWER_UP_UPGRADE_STAR_BACK_IMG = "ui_pup_star_slot";
    static constexpr const char* POWER_UP_STAR_IMG = "ui_pup_star_small";
    static constexpr const char* POWER_UP_LOCK = "ui_pop_klodka";
    static constexpr const char* POWER_UP_SHADOW_IMG = "ui_pup_cien_pod_txt";

    // Tutorial and loading page.
    static constexpr const char* FINGER_TAP_ON = "ui_tut_lapka_tap1";
    // The off state has the bare name, and the on state adds _tap1 to it.
    static constexpr const char* FINGER_TAP_OFF = "ui_tut_lapka";
    static constexpr const char* TAP_TRACE = "ui_tut_tap";
    static constexpr const char* ARROW = "ui_tut_strzalka";
    static constexpr const char* LOADING_BLEND = "ui_loading_circle-blend";
    static constexpr const char* LOADING_EGG_IMG = "ui_loading_jajo";
    static constexpr const char* LOADING_EGG_MASK_IMG = "ui_loading_jajo_maska";
    static constexpr const char* LOADING_CAPTION_IMG = "ui_loading_cloud";

    // Mission icons.
    static constexpr const char* FINISH_GAME_IN_AREA = "ui_mico_m01";
    static constexpr const char* GET_CAUGHT_BY_PRIMARY_NPC = "ui_mico_m02";
    static constexpr const char* GET_CAUGHT_BY_SECONDARY_NPC = "ui_mico_m03";
    static constexpr const char* GRAB_COLLECTABLE = "ui_mico_m04";
    // Where a mission has two variants, both show one icon: this pair, and likewise the
    // DOUBLE_JUMP, JUMP and SLIDE pairs with their _FOR forms. The icon alone therefore does not
    // tell the variants apart.
    static constexpr const char* GRAB_COLLECTABLE_ONE_GAME = "ui_mico_m04";
    static constexpr const char* DOUBLE_JUMP = "ui_mico_m05";
    static constexpr const char* DOUBLE_JUMP_FOR = "ui_mico_m05";
    static constexpr const char* JUMP = "ui_mico_m06";
    static constexpr const char* JUMP_FOR = "ui_mico_m06";
    static constexpr const char* HERO_EXHAUSTED = "ui_mico_m07";
    static constexpr const char* FLY_FOR = "ui_mico_m08";
    static constexpr const char* PLAY_GAME = "ui_mico_m09";
    static constexpr const char* SLIDE = "ui_mico_m10";
    static constexpr const char* SLIDE_FOR = "ui_mico_m10";
    static constexpr const char* JUMP_OVER_PLATFORM = "ui_mico_m11";
    static constexpr const char* OMIT_OBSTACLE = "ui_mico_m12";
    static constexpr const char* OMIT_SECONDARY_NPC = "ui_mico_m13";
    // The numbering jumps from m13 to m16, so an icon's name cannot be worked out by counting
    // through the constants.
    static constexpr const char* USER_POWER_UP = "ui_mico_m16";
    static constexpr const char* RUN_FOR = "ui_mico_m17";
    // This name has no number, so it falls outside the m01 to m17 pattern.
    static constexpr const char* MISSION_ICO_BLANK = "ui_mico_m_blank";
};

} // namespace qv
