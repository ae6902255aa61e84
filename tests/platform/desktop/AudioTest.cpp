/*
 * Plays a tone of known length and level through the mixer, pulls the mix out by hand and measures
 * it cycle by cycle, so that volumes, offsets, repeats and gaps turn into numbers. Time moves only
 * as far as a test asks the mixer for samples, so a call to listen() or to one of the helpers
 * built on it is also what lets sounds fade, end and free their channels. Loading is checked too,
 * at once and through futures, with files that cannot be read.
 */
#include "platform/PlatformFixtures.h"
#include "platform/desktop/audio/OpenAlAudio.h"
#include "support/Folders.h"

#include <cmath>

namespace qv {
namespace {

// The fixture is a mono sine: 88 cycles of 100 frames, at a quarter of full scale.
constexpr std::size_t CYCLE_FRAMES = 100;
constexpr int TONE_CYCLES = 88;
constexpr double TONE_LEVEL = 0.25;

class Mixing : public testing::Test {
protected:
    /// The left channel's amplitude in each of the next cycles, as a share of the tone's.
    std::vector<double> listen(int cycles) {
        // The samples come interleaved, left then right, so there are twice as many as frames and
        // the left one of a frame is at frame * 2.
        const std::vector<float> samples = audio.mix(cycles * CYCLE_FRAMES);
        std::vector<double> levels(cycles);
        for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
            levels[frame / CYCLE_FRAMES] += samples[frame * 2] * samples[frame * 2];
        }
        for (double& level : levels) {
            // The mean square of a sine is half its amplitude squared, hence the doubling. A cycle
            // of the plain tone sums to 3.125, which gives sqrt(3.125 * 2 / 100) = 0.25, and so a
            // level of 1.
            level = std::sqrt(level * 2 / CYCLE_FRAMES) / TONE_LEVEL;
        }
        return levels;
    }

    /// The mixer fades a change in over a few cycles.
    double settledLevel() { return listen(22).back(); }

    double cyclesHeard(int limit) {
        return std::ranges::count_if(listen(limit), [](double level) { return level > 0.5; });
    }

    const std::string tonePath = sourceFolder() + "/tests/platform/fixtures/tone.mp3";
    // Must stand above the two sounds, which are loaded through it as the fixture is built.
    OpenAlAudio audio{OpenAlAudio::Output::Loopback, 2};
    const std::shared_ptr<Sound> effect = audio.loadEffect(tonePath);
    const std::shared_ptr<Sound> track = audio.openTrack(tonePath);
};

TEST_F(Mixing, EachChannelHasItsOwnVolumeAndStopsAlone) {
    const auto first = audio.play(effect, {.volume = 0.5, .times = 9});
    const auto second = audio.play(track, {.volume = 0.25, .times = 9});
    // Both sounds start in the same mix and so in phase, which lets their levels simply add: 0.5 +
    // 0.25.
    EXPECT_NEAR(settledLevel(), 0.75, 0.03);
    audio.setVolume(*second, 1);
    EXPECT_NEAR(settledLevel(), 1.5, 0.06);
    audio.stop(*first);
    EXPECT_NEAR(settledLevel(), 1, 0.04);
    audio.stopAll();
    EXPECT_NEAR(settledLevel(), 0, 0.01);
}

TEST_F(Mixing, OnlyTheFirstOfTheRepeatsStartsAtTheOffset) {
    for (const auto& sound : {effect, track}) {
        EXPECT_NEAR(sound->seconds(), 8800.0 / 44100, 1e-6);
        // Half of the first round and 19 whole ones make 19.5 * 88 = 1716 cycles, and the 1936
        // listened to leave room to notice a round too many.
        audio.play(sound, {.startSeconds = sound->seconds() / 2, .times = 20});
        // A start in mid-sound is faded in, which costs a few cycles.
        EXPECT_NEAR(cyclesHeard(22 * TONE_CYCLES), 19.5 * TONE_CYCLES, 6);
        // This start lies far beyond the end of a sound of 0.2 seconds, so nothing is heard.
        audio.play(sound, {.startSeconds = 5});
        EXPECT_NEAR(cyclesHeard(TONE_CYCLES), 0, 1);
    }
}

TEST_F(Mixing, TwoTracksLoopTogetherWithoutAGap) {
    audio.play(track, {.volume = 0.5, .times = PlayOptions::FOREVER});
    audio.play(track, {.volume = 0.5, .times = PlayOptions::FOREVER});
    // Gets the fade-in out of the way, as the levels below must hold from the first cycle on.
    settledLevel();
    EXPECT_THAT(listen(30 * TONE_CYCLES), testing::Each(testing::DoubleNear(1, 0.06)));
}

TEST_F(Mixing, EffectsRunOutOfChannelsUntilOneEndsAndOldHandlesStayHarmless) {
    std::optional<Channel> ended;
    for (int i = 0; i < OpenAlAudio::EFFECT_CHANNELS; ++i) {
        ended = audio.play(effect, {.volume = 0});
        ASSERT_TRUE(ended);
    }
    EXPECT_FALSE(audio.play(effect, {}));
    EXPECT_TRUE(audio.play(track, {.volume = 0}));

    listen(2 * TONE_CYCLES);
    // Only its channel keeps this sound alive.
    EXPECT_TRUE(audio.play(audio.loadEffect(tonePath), {}));
    // The sound behind this handle has run out, so neither call may touch the one that has just
    // begun, which still plays at full level.
    audio.setVolume(*ended, 0);
    audio.stop(*ended);
    EXPECT_NEAR(settledLevel(), 1, 0.04);
}

TEST_F(Mixing, WithoutADeviceEverythingWorksSilently) {
    OpenAlAudio silent(OpenAlAudio::Output::None);
    for (const auto& sound : {silent.loadEffect(tonePath), silent.openTrack(tonePath)}) {
        EXPECT_EQ(sound->seconds(), effect->seconds());
        const auto channel = silent.play(sound, {});
        ASSERT_TRUE(channel);
        silent.setVolume(*channel, 0.5);
        silent.update();
        silent.stop(*channel);
    }
}

TEST_F(Mixing, EffectsDecodedOnOtherThreadsPlayAsThoseDecodedAtOnce) {
    std::vector<std::future<std::shared_ptr<Sound>>> loads;
    for (int i = 0; i < 6; ++i) {
        loads.push_back(audio.loadEffectLater(tonePath));
    }
    // A file that is not there must not throw here, but when its future is asked for the result.
    loads.push_back(audio.loadEffectLater(sourceFolder() + "/lost.mp3"));
    std::vector<std::shared_ptr<Sound>> effects;
    for (int i = 0; i < 6; ++i) {
        effects.push_back(loads[i].get());
        EXPECT_NEAR(effects.back()->seconds(), effect->seconds(), 1e-9);
    }
    EXPECT_THAT([&] { loads.back().get(); }, throwsNaming("/lost.mp3"));
    audio.play(effects.back(), {.times = 9});
    EXPECT_NEAR(settledLevel(), 1, 0.04);
}

TEST_F(Mixing, AMissingOrMalformedFileIsNamed) {
    for (const std::string name : {"/lost.mp3", "/README.md", "/tests"}) {
        EXPECT_THAT([&] { audio.loadEffect(sourceFolder() + name); }, throwsNaming(name));
        EXPECT_THAT([&] { audio.openTrack(sourceFolder() + name); }, throwsNaming(name));
    }
}

} // namespace
} // namespace qv
