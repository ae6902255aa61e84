/*
 * Looks constants up by name with UiTexturesEnum::byName and follows the texture name it returns
 * into the assets, where it must lead to a picture other than the default one. Constants that
 * share a picture are listed together, and names that are no constant must give null.
 */
#include "app/assets/Assets.h"
#include "ui/KitTest.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

using TextureNames = KitTest;

TEST_F(TextureNames, SeveralConstantsShareAPictureAndTheTogglesHoldEachOthersWords) {
    struct Shared {
        const char* constant;
        const char* texture;
    };
    for (const auto& [constant, texture] : {
             // This row alone spells out its type: the list's element type is deduced from it, and
             // the bare rows convert to it.
             Shared{"PLAY_IMG", "ui_pop_play"},
             {"RESUME_IMG", "ui_pop_play"},
             {"CREDITS_IMG", "ui_pop_play"},
             {"HELP_IMG", "ui_pop_play"},
             {"EXIT_IMG", "ui_pop_exit-btn"},
             {"EXIT_CORNER_BTN_IMG_BLUE", "ui_pop_exit-btn"},
             {"SPARK_GRABBED", "ui_star_blank_small"},
             {"SPARK_LEVEL_UP", "ui_star_blank_small"},
             {"BLEND_STAR", "par_star_blurred"},
             {"EXP_ANIMATION_IMG", "par_star_blurred"},
             {"MIN_LEVEL_PROGRESS", "ui_hud_brazowy_pasek"},
             {"HUD_BABA_DISTANCE_BACK", "ui_hud_brazowy_pasek"},
             {"MAX_LEVEL_PROGRESS", "ui_hud_p6"},
             {"HUD_BABA_DISTANCE_MAX", "ui_hud_p6"},
             {"GRAB_COLLECTABLE", "ui_mico_m04"},
             {"GRAB_COLLECTABLE_ONE_GAME", "ui_mico_m04"},
             {"DOUBLE_JUMP", "ui_mico_m05"},
             {"DOUBLE_JUMP_FOR", "ui_mico_m05"},
             {"JUMP", "ui_mico_m06"},
             {"JUMP_FOR", "ui_mico_m06"},
             {"SLIDE", "ui_mico_m10"},
             {"SLIDE_FOR", "ui_mico_m10"},
             {"MISSION_ICO_BLANK", "ui_mico_m_blank"},
             // The sound's toggle shows the music's words, and the other way round.
             {"SOUND_ON_IMG", "ui_set_music"},
             {"MUSIC_ON_IMG", "ui_set_sound"},
             {"SOUND_OFF_IMG", "ui_set_music_off"},
             {"MUSIC_OFF_IMG", "ui_set_sound_off"},
         }) {
        const char* found = UiTexturesEnum::byName(constant);
        // A null ends the test here, before the name is passed on to the assets.
        ASSERT_NE(found, nullptr) << constant;
        EXPECT_STREQ(found, texture) << constant;
        // A name that ended at the default picture would give an equal texture and fail here.
        EXPECT_NE(c().assets->getScaledTexture(found),
                  c().assets->getScaledTexture(Assets::DEFAULT_TEXTURE_NAME))
            << texture << " is in an atlas";
    }
    // Only a constant's own name is looked up.
    for (const char* other : {"ui_mico_m06", "jump", "", "JUMP "}) {
        // The match is exact: a texture's name, another case or a trailing space finds nothing.
        EXPECT_EQ(UiTexturesEnum::byName(other), nullptr) << other;
    }
}

} // namespace
} // namespace qv
