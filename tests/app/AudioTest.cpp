#include "app/audio/Music.h"
#include "app/audio/Sounds.h"
#include "screens/WindowsManager.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameAudio : public GameTest {
protected:
    GameAudio() {
        boot(veteran());
        advance(3000);
    }

    /// The volume that a play gets; 0 if it is dropped.
    double play(const SoundName& sound, double volume = 1) {
        const auto& history = host.audio.history();
        const std::size_t before = history.size();
        c().s->p(sound, volume);
        return history.size() > before ? history.back().options.volume : 0;
    }

    std::vector<RecordingAudio::Playing> tracks() {
        auto sounding = host.audio.sounding();
        std::erase_if(sounding, [](const auto& playing) { return !playing.isTrack; });
        return sounding;
    }

    double musicVolume() { return tracks().back().options.volume; }
};

TEST_F(GameAudio, EveryBakedEffectIsLoaded) {
    EXPECT_EQ(SoundsEnum::pathsToLoad().size(), 64);
    EXPECT_EQ(host.files.list(host.files.applicationPath("media/sounds")).size(), 64);
}

TEST_F(GameAudio, RapidRepeatsOfAFileAreDroppedOrQuiet) {
    const Millis start = c().now;
    std::vector<double> volumes;
    for (const Millis time : {0, 20, 40, 60, 90, 110}) {
        c().now = start + time;
        volumes.push_back(play(time == 20 ? SoundsEnum::CollCoinsDouble : SoundsEnum::CollGrabbed));
    }
    EXPECT_THAT(volumes, ElementsAre(1, 0, 0.4, 0, 0.4, 1));

    host.random.fixed = 0.5;
    EXPECT_DOUBLE_EQ(play(SoundsEnum::HeroStep, -0.8), 0.6);
    EXPECT_EQ(play(SoundsEnum::HeroGlide), 0);
}

TEST_F(GameAudio, SwitchingSoundOffStopsLoopsAndOnRestartsNothing) {
    c().s->playLooped(SoundsEnum::PowerTwister);
    c().s->playLooped(SoundsEnum::PowerTwister, 0, false);
    advance(10'000);
    EXPECT_TRUE(host.audio.isSounding("PowerTwister"));
    c().s->toggleSound();
    EXPECT_EQ(play(SoundsEnum::CollGrabbed), 0);
    c().s->toggleSound();
    EXPECT_FALSE(host.audio.isSounding("PowerTwister"));
}

TEST_F(GameAudio, MusicTurnsDownAndUpAndANewThemeStartsAtFullVolume) {
    Music& music = *c().music;
    music.turnDownMusic();
    advance(1000);
    music.turnUpMusic();
    advance(2100);
    EXPECT_THAT(musicVolume(), DoubleNear(0.4, 1e-9));
    music.turnDownMusic();
    advance(2100);
    EXPECT_THAT(musicVolume(), DoubleNear(0.1, 1e-9));

    music.playRun();
    EXPECT_EQ(tracks().size(), 2);
    advance(1100);
    ASSERT_EQ(tracks().size(), 1);
    EXPECT_THAT(tracks()[0].path, HasSubstr("/run/"));
    EXPECT_EQ(musicVolume(), 0.4);
}

TEST_F(GameAudio, MusicRemembersItsThemeWhileOffAndInTheBackground) {
    Music& music = *c().music;
    music.toggle();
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
    c().windowsManager->replay();
    driver().setActive(false);
    advance(4000);
    EXPECT_THAT(tracks(), IsEmpty());
    EXPECT_EQ(play(SoundsEnum::CollGrabbed), 0);
    driver().setActive(true);
    EXPECT_EQ(tracks().size(), 1);
}

TEST_F(GameAudio, MusicThatGetsNoChannelIsSimplyNotHeard) {
    host.audio.full = true;
    c().music->playRun();
    c().music->turnDownMusic();
    c().music->suspend(false);
    advance(2100);
    EXPECT_THAT(tracks(), IsEmpty());

    // Nothing was stopped, so coming back starts nothing either.
    host.audio.full = false;
    c().music->suspend(true);
    EXPECT_THAT(tracks(), IsEmpty());
}

} // namespace
} // namespace qv
