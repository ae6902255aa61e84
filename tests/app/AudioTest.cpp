/*
 * Plays effects and music through the booted game and checks what a recording audio host was asked
 * to sound. Effects are read from its history, which keeps every play in order, and music from the
 * tracks that sound at the moment. Clock and random draws are under the tests' control: a fixed
 * draw selects a variant, a script feeds successive draws, and advance moves fades along. The
 * music figures rest on a full volume of 0.4, a quiet one of 0.1, turns of two seconds and a
 * fade-out of one second between themes.
 */
#include "app/audio/Music.h"
#include "app/audio/Sounds.h"
#include "screens/WindowsManager.h"
#include "support/GameTest.h"

#include <cmath>
#include <numbers>
#include <set>
#include <span>

namespace qv {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameAudio : public GameTest {
protected:
    GameAudio() {
        // After these three seconds a theme is already sounding, which the music tests count on
        // when they read a volume straight away.
        boot(veteran());
        advance(3000);
    }

    /// The volume that a play gets; 0 if it is dropped.
    double play(const SoundName& sound, double volume = 1) {
        // Held by reference, so the size compared after the play includes the new entry. A dropped
        // effect adds none, and the last entry would then belong to an earlier play.
        const auto& history = host.audio.history();
        const std::size_t before = history.size();
        c().s->p(sound, volume);
        return history.size() > before ? history.back().options.volume : 0;
    }

    std::vector<RecordingAudio::Playing> tracks() {
        auto sounding = host.audio.sounding();
        // Effects are taken out and the order is kept, oldest first: while one theme gives way to
        // another, the first track is the outgoing one and the last is the new one.
        std::erase_if(sounding, [](const auto& playing) { return !playing.isTrack; });
        return sounding;
    }

    // Needs at least one sounding track, as back() on an empty vector is undefined.
    double musicVolume() { return tracks().back().options.volume; }
};

TEST_F(GameAudio, EveryBakedEffectIsLoaded) {
    EXPECT_EQ(SoundsEnum::pathsToLoad().size(), 64);
    EXPECT_EQ(host.files.list(host.files.applicationPath("media/sounds")).size(), 64);
}

TEST_F(GameAudio, StartUpWarmsEveryEffectUpOnceNearlySilent) {
    std::vector<RecordingAudio::Playing> effects = host.audio.history();
    std::erase_if(effects, [](const auto& playing) { return playing.isTrack; });
    ASSERT_GE(effects.size(), 64);
    std::set<std::string> warmed;
    // Only the first 64 effects belong to the warm-up, as others may follow in the three seconds
    // of the fixture. 64 different names among 64 plays mean that none was warmed up twice and
    // none left out.
    for (const auto& playing : std::span(effects).first(64)) {
        EXPECT_DOUBLE_EQ(playing.options.volume, 0.0005) << playing.name;
        EXPECT_EQ(playing.options.times, 1) << playing.name;
        warmed.insert(playing.name);
    }
    EXPECT_EQ(warmed.size(), 64);
}

TEST_F(GameAudio, EachNamePlaysItsOwnFilesAndTheSilentOnesNone) {
    using S = SoundsEnum;
    // Names that play a single file called the same as themselves.
    const std::pair<const SoundName*, std::string> own[] = {
        {&S::CollEggGrabbed, "CollEggGrabbed"},
        {&S::ObstTrigFire, "ObstTrigFire"},
        {&S::ObstTrigTrap, "ObstTrigTrap"},
        {&S::ObstTrigMud, "ObstTrigMud"},
        {&S::ObstTrigCloud, "ObstTrigCloud"},
        {&S::UiGameStart, "UiGameStart"},
        {&S::UiMissionDone, "UiMissionDone"},
        {&S::UiEggBreak, "UiEggBreak"},
        {&S::UiEggReward, "UiEggReward"},
        {&S::UiJabBought, "UiJabBought"},
        {&S::UiEggSold, "UiEggSold"},
        {&S::UiCredits, "UiCredits"},
        {&S::PowerTwister, "PowerTwister"},
        {&S::PowerTwisterShot, "PowerTwisterShot"},
        {&S::PowerSnack, "PowerSnack"},
        {&S::PowerBanana, "PowerBanana"},
        {&S::PowerSlowMotion, "PowerSlowMotion"},
        {&S::PowerGranade, "PowerGranade"},
        {&S::PowerGranadeCough, "PowerGranadeCough"},
        {&S::PowerBattery, "PowerBattery"},
        {&S::PowerWorm, "PowerWorm"},
        {&S::PowerRessurection, "PowerRessurection"},
        {&S::PowerDoubleCoins, "PowerDoubleCoins"},
        {&S::HeroDoubleJump, "HeroDoubleJump"},
        {&S::HeroInTrap, "HeroInTrap"},
        {&S::HeroEscapeRun, "HeroEscapeRun"},
        {&S::BabaShout, "BabaShout"},
        {&S::BabaSlipsOnBanana, "BabaSlipsOnBanana"},
        {&S::FoxCatchesHero, "FoxCatchesHero"},
        {&S::FoxMissHero, "FoxMissHero"},
        {&S::BoyCatchesHero, "BoyCatchesHero"}};
    // Names whose file is called differently or that have several variants, listed in the order of
    // the draw. A file that appears more than once has a larger share: HeroStep1 and HeroStep3
    // take three sevenths each, and HeroStep2 one.
    const std::pair<const SoundName*, std::vector<std::string>> other[] = {
        {&S::CollGrabbed, {"CollGrabbed2"}},
        {&S::CollExpGrabbed, {"UiStarJump1"}},
        {&S::CollFoodGrabbedWorm, {"CollFoodGrabbed"}},
        {&S::CollCoinsDouble, {"CollGrabbed2"}},
        {&S::CollSuper, {"SuperItemGrabbed"}},
        {&S::ObstTrigBranch, {"ObstTrigBang"}},
        {&S::ObstTrigRake, {"ObstTrigBang"}},
        {&S::UiButtonSmall, {"UiButton2"}},
        {&S::UiWindowIntro, {"UiPopupIntro"}},
        {&S::UiWindowOutro, {"UiPopupOutro"}},
        {&S::UiHenHouseIntro, {"UiChickenMenuIn"}},
        {&S::UiHenHouseOutro, {"UiChickenMenuOut"}},
        {&S::UiUpgradeOrUnlockSfx, {"UiUpgrade"}},
        {&S::UiExpStarJump, {"UiStarJump1"}},
        {&S::UiHenHouseAlert, {"UiChickenHouseAlert"}},
        {&S::UiExpAdded, {"UiStarJump2"}},
        {&S::UiCoinAdded, {"UiCoinAdd"}},
        {&S::UiHudWatchOutAlert, {"UiChickenHouseAlert"}},
        {&S::UiButtonAppears, {"UiButtonPopUp"}},
        {&S::UiCountUp, {"UiCountUp2"}},
        {&S::UiJabSelected, {"UiJabSelectedDeselected"}},
        {&S::UiJabDeselected, {"UiJabSelectedDeselected"}},
        {&S::UiLevelUp, {"UiUpgrade"}},
        {&S::HeroFlyUp, {"HeroJump1"}},
        {&S::HeroCaughtByPrimary, {"HeroCought"}},
        {&S::HeroCaughtBySecondary, {"HeroInTrap"}},
        {&S::HeroInFire, {"HeroOouch"}},
        {&S::BoyGetsReadyToCatch, {"BoyReadyToAttack"}},
        {&S::CollFoodGrabbed, {"CollFoodGrabbed1", "CollFoodGrabbed2", "CollFoodGrabbed3"}},
        {&S::UiButtonNormal, {"UiButton1", "UiButton1a"}},
        {&S::PowerSpeedUp, {"PowerSpeed1", "PowerSpeed2"}},
        {&S::HeroStep,
         {"HeroStep1", "HeroStep1", "HeroStep1", "HeroStep2", "HeroStep3", "HeroStep3",
          "HeroStep3"}},
        {&S::HeroJump, {"HeroJump3", "HeroJump2"}}};
    // Names that are valid to play but have no file, so a play leaves no entry in the history.
    const SoundName* silent[] = {
        &S::PowerMagnet,        &S::PowerMask,       &S::AmbientBirdSong, &S::AmbientFireplace,
        &S::AmbientTreeNoise,   &S::HeroGlide,       &S::HeroHitsGround,  &S::HeroHitsPlatform,
        &S::HeroStepOnPlatform, &S::HeroHitByBranch, &S::HeroInMud,       &S::HeroHitByRake,
        &S::HeroFall,           &S::HeroSlip,        &S::BabaStep,        &S::BabaJump,
        &S::BabaBreath,         &S::BabaCatchesHero, &S::BabaHitsGround,  &S::FoxIdle,
        &S::FoxJumpOut,         &S::FoxShocked,      &S::BoyStep,         &S::BoyJump,
        &S::BoyAttack,          &S::BoyMissHero,     &S::BoyShocked};

    // What a player hears: each variant in turn, as a draw at the start of its share lands on it.
    const auto heard = [this](const SoundName& sound, std::size_t variants) {
        std::vector<std::string> names;
        for (std::size_t variant = 0; variant < variants; ++variant) {
            // Aims at the middle of each share: two variants are drawn with 0.25 and 0.75, which
            // stays clear of rounding at the borders.
            host.random.fixed =
                (static_cast<double>(variant) + 0.5) / static_cast<double>(variants);
            // Several names share a file, and a file repeated within about a tenth of a second is
            // dropped or made quieter. A second between plays keeps one check from affecting the
            // next.
            c().now += 1000;
            const std::size_t before = host.audio.history().size();
            c().s->p(sound);
            names.push_back(host.audio.history().size() > before ? host.audio.history().back().name
                                                                 : "");
        }
        return names;
    };
    for (const auto& [sound, name] : own) {
        EXPECT_THAT(heard(*sound, 1), ElementsAre(name));
    }
    for (const auto& [sound, names] : other) {
        EXPECT_EQ(heard(*sound, names.size()), names) << names.front();
    }
    for (const SoundName* sound : silent) {
        EXPECT_THAT(heard(*sound, 1), ElementsAre(""));
    }
}

TEST_F(GameAudio, RapidRepeatsOfAFileAreDroppedOrQuiet) {
    const Millis start = c().now;
    std::vector<double> volumes;
    // The play at 20 ms has another name but the same file, so it is dropped. The one at 60 is
    // dropped as it comes 20 ms after the quiet play at 40. The one at 110 also follows a quiet
    // play by 20 ms and still gets full volume, since that is measured from the full play at 0.
    for (const Millis time : {0, 20, 40, 60, 90, 110}) {
        c().now = start + time;
        volumes.push_back(play(time == 20 ? SoundsEnum::CollCoinsDouble : SoundsEnum::CollGrabbed));
    }
    EXPECT_THAT(volumes, ElementsAre(1, 0, 0.4, 0, 0.4, 1));

    // A negative volume asks for a varied one: with the draw at 0.5, -0.8 comes out as 1 - 0.8 *
    // 0.5 = 0.6.
    host.random.fixed = 0.5;
    EXPECT_DOUBLE_EQ(play(SoundsEnum::HeroStep, -0.8), 0.6);
    EXPECT_EQ(play(SoundsEnum::HeroGlide), 0);
}

TEST_F(GameAudio, SwitchingSoundOffStopsLoopsAndOnRestartsNothing) {
    c().s->playLooped(SoundsEnum::PowerTwister);
    // A second request for a loop that already runs, with other arguments, must not end it.
    c().s->playLooped(SoundsEnum::PowerTwister, 0, false);
    advance(10'000);
    EXPECT_TRUE(host.audio.isSounding("PowerTwister"));
    c().s->toggleSound();
    EXPECT_EQ(play(SoundsEnum::CollGrabbed), 0);
    // The loop is looked for only after sound is on again, so the check covers both that it
    // stopped and that it isn't resumed.
    c().s->toggleSound();
    EXPECT_FALSE(host.audio.isSounding("PowerTwister"));
}

TEST_F(GameAudio, MusicTurnsDownAndUpAndANewThemeStartsAtFullVolume) {
    Music& music = *c().music;
    music.turnDownMusic();
    advance(1000);
    // Reversed in the middle of the turn down, which must not leave the volume stuck in between.
    // The 2100 ms are just over the length of a full turn.
    music.turnUpMusic();
    advance(2100);
    EXPECT_THAT(musicVolume(), DoubleNear(0.4, 1e-9));
    music.turnDownMusic();
    advance(2100);
    EXPECT_THAT(musicVolume(), DoubleNear(0.1, 1e-9));

    music.playRun();
    // The old theme fades out while the new one already plays, so two tracks sound until the
    // second of fading is over.
    EXPECT_EQ(tracks().size(), 2);
    advance(1100);
    ASSERT_EQ(tracks().size(), 1);
    EXPECT_THAT(tracks()[0].path, HasSubstr("/run/"));
    // The music had been turned down to 0.1, but the quiet state isn't handed on to a new theme.
    EXPECT_EQ(musicVolume(), 0.4);
}

TEST_F(GameAudio, MusicEasesAlongASineAndTurnsUpFromTheQuietVolume) {
    // Halfway through an ease-out along a sine lies sin(pi / 4) of the way; a straight line
    // gives a half.
    const double half = std::sin(std::numbers::pi / 4);
    const double quarter = std::sin(std::numbers::pi / 8);
    Music& music = *c().music;
    // Turning up what is already up changes nothing: a turn begun from the quiet volume would
    // still be far below 0.4 after 100 ms.
    music.turnUpMusic();
    advance(100);
    EXPECT_EQ(musicVolume(), 0.4);

    music.turnDownMusic();
    advance(1000);
    // 1000 of 2000 ms gives 0.4 - 0.3 * 0.707, about 0.188, where a straight line would give 0.25.
    EXPECT_NEAR(musicVolume(), 0.4 - 0.3 * half, 0.005);
    // Another window that opens meanwhile leaves the turn on its course.
    music.turnDownMusic();
    advance(500);
    // 1500 ms after the first call, three quarters of the turn, so the sine is taken at 3/8 of pi
    // and the volume is about 0.123. Had the second call begun a new turn, the figure would be
    // off.
    EXPECT_NEAR(musicVolume(), 0.4 - 0.3 * std::sin(3 * std::numbers::pi / 8), 0.005);

    music.turnUpMusic();
    advance(500);
    // The turn up starts from 0.1 and not from the 0.123 that was reached: a quarter of the way
    // gives 0.1 + 0.3 * 0.383, about 0.215.
    EXPECT_NEAR(musicVolume(), 0.1 + 0.3 * quarter, 0.005);
    // Completes the turn up, so the fade-out below starts from the full 0.4.
    advance(1600);

    const std::string idle = tracks().back().path;
    music.playRun();
    advance(500);
    ASSERT_EQ(tracks().size(), 2);
    EXPECT_EQ(tracks()[0].path, idle);
    // Half of the one-second fade-out has passed, which leaves 0.4 * (1 - 0.707), about 0.117.
    EXPECT_NEAR(tracks()[0].options.volume, 0.4 * (1 - half), 0.005);
}

TEST_F(GameAudio, ANewTrackIsDrawnAgainUpToFiveTimesToAvoidTheOneThatPlays) {
    Music& music = *c().music;
    host.random.script = {0.1};
    music.playRun();
    const std::string first = tracks().back().path;

    // The first four draws hit the track that is playing and the fifth hits another, so the new
    // track is just reached.
    host.random.script = {0.1, 0.1, 0.1, 0.1, 0.9};
    music.playRun();
    EXPECT_NE(tracks().back().path, first);

    // Brings the first track back. One draw is enough, as a different track is playing now.
    host.random.script = {0.1};
    music.playRun();
    // Five draws in a row hit the playing track, so it is accepted again, and the 0.9 in sixth
    // place is never drawn.
    host.random.script = {0.1, 0.1, 0.1, 0.1, 0.1, 0.9};
    music.playRun();
    EXPECT_EQ(tracks().back().path, first);
}

TEST_F(GameAudio, MusicRemembersItsThemeWhileOffAndInTheBackground) {
    Music& music = *c().music;
    music.toggle();
    // Asked for while music is off: nothing may sound, but the theme has to be kept for the moment
    // it is switched on.
    music.playRun();
    advance(1100);
    EXPECT_THAT(tracks(), IsEmpty());
    music.toggle();

    driver().setActive(false);
    EXPECT_THAT(tracks(), IsEmpty());
    driver().setActive(true);
    ASSERT_EQ(tracks().size(), 1);
    EXPECT_THAT(tracks()[0].path, HasSubstr("/run/"));
}

TEST_F(GameAudio, NothingStartsToSoundInTheBackground) {
    // Sets a new run going and leaves for the background at once, so that its start falls into the
    // four seconds in which nothing may sound.
    c().windowsManager->replay();
    driver().setActive(false);
    advance(4000);
    EXPECT_THAT(tracks(), IsEmpty());
    EXPECT_EQ(play(SoundsEnum::CollGrabbed), 0);
    driver().setActive(true);
    // Exactly one track: themes asked for in the meantime don't pile up.
    EXPECT_EQ(tracks().size(), 1);
}

TEST_F(GameAudio, MusicThatGetsNoChannelIsSimplyNotHeard) {
    // The host now refuses new tracks. The calls that follow work on music without a channel and
    // must get by without one.
    host.audio.full = true;
    c().music->playRun();
    c().music->turnDownMusic();
    c().music->suspend(false);
    // Long enough for the theme that was playing before to fade out as well, so the list ends up
    // empty.
    advance(2100);
    EXPECT_THAT(tracks(), IsEmpty());

    // Nothing was stopped, so coming back starts nothing either.
    host.audio.full = false;
    c().music->suspend(true);
    EXPECT_THAT(tracks(), IsEmpty());
}

} // namespace
} // namespace qv
