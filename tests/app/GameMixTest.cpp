#include "app/Console.h"
#include "platform/desktop/audio/OpenAlAudio.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

/// The loudness of each tenth of a second of a short run with two jumps, as really mixed.
std::vector<double> loudnessOfARun(bool music, bool sound) {
    constexpr std::size_t FRAMES_PER_TENTH = 4410;
    GameRig game({.mixing = true});
    game.boot(GameRig::veteran(1, 0,
                               R"({"settings": {"music": )" + toText(music) + R"(, "sound": )" +
                                   toText(sound) + "}}"));
    // The mixer has stood still so far, and still holds the start-up's warming-up of the effects.
    game.host.mixer().mix(50 * FRAMES_PER_TENTH);
    game.startRun();

    std::vector<double> loudness;
    for (int tenth = 0; tenth < 40; ++tenth) {
        if (tenth % 15 == 14) {
            game.tap();
        }
        game.advance(100);
        const std::vector<float> samples = game.host.mixer().mix(FRAMES_PER_TENTH);
        double energy = 0;
        for (const float sample : samples) {
            energy += sample * sample;
        }
        loudness.push_back(std::sqrt(energy / static_cast<double>(samples.size())));
    }
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    return loudness;
}

TEST(GameMix, HoldsMusicThroughoutAndEffectsAboveItAndIsSilentWithBothOff) {
    using testing::Each;
    const std::vector<double> music = loudnessOfARun(true, false);
    const std::vector<double> effects = loudnessOfARun(false, true);
    EXPECT_THAT(music, Each(testing::Gt(0.002)));
    EXPECT_GT(std::ranges::max(effects), std::ranges::max(music));
    EXPECT_THAT(loudnessOfARun(false, false), Each(testing::Lt(1e-4)));
}

} // namespace
} // namespace qv
