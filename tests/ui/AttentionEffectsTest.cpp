/*
 * Checks the timing and size of the interface's small animations by running the clock frame by
 * frame and reading the node after each frame. Times are taken from the start of a measurement and
 * can be told only to a frame or so, hence tolerances of `FRAME` or twice that. Sizes and angles
 * are compared far more closely.
 */
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Quad.h"
#include "ui/KitTest.h"
#include "ui/effects/AnimatedArrow.h"
#include "ui/effects/AnimationBlinking.h"
#include "ui/effects/AnimationDancingSkews.h"
#include "ui/effects/AnimationScaling.h"
#include "ui/effects/StarsAnimation.h"

namespace qv {
namespace {

class AttentionEffects : public KitTest {
protected:
    static constexpr Millis FRAME = 17;

    Millis now() const { return host.clock.millis(); }

    /// How bright the filter makes the node, 0 with none.
    static double brightness(const Node& node) {
        return node.filter() ? node.filter()->rows()[0][3] : 0;
    }

    /// The times of the highest and the lowest value that `value` takes over `time`, from now.
    template <class Reading>
    std::pair<Millis, Millis> peakAndTrough(Millis time, Reading value) {
        // Samples after each frame and compares strictly, so a value that is held for a while is
        // dated by its first frame. The value before the first frame is not looked at.
        const Millis start = now();
        double highest = -1e9;
        double lowest = 1e9;
        Millis peak = 0;
        Millis trough = 0;
        while (now() - start < time) {
            driver().advanceFrames();
            const double v = value();
            if (v > highest) {
                highest = v;
                peak = now() - start;
            }
            if (v < lowest) {
                lowest = v;
                trough = now() - start;
            }
        }
        return {peak, trough};
    }
};

TEST_F(AttentionEffects, APulseSwellsByItsStrengthAndBackInItsTime) {
    struct Case {
        double timeScale;
        double strength;
    };
    for (const auto& [timeScale, strength] : {Case{1, 1.15}, Case{0.98, 1.15}, Case{1.05, 1.3}}) {
        const auto node = panel->add<Quad>(10, 10);
        node->setScale(2);
        AnimationScaling pulse(c(), *node, timeScale, strength);
        pulse.play();
        double largest = 0;
        // Stops two frames short of a full pulse, so that the next one cannot supply the peak. The
        // two frames are made up below, where the node must be back at its own scale. A time scale
        // of 1.05 makes a pulse of 840 ms with its peak at 420.
        const auto [peak, trough] = peakAndTrough(800 * timeScale - 2 * FRAME, [&] {
            largest = std::max(largest, node->scaleX());
            return node->scaleX();
        });
        // The strength multiplies the scale the node already had: 2 * 1.15 is 2.3.
        EXPECT_NEAR(largest, 2 * strength, 0.002) << timeScale;
        EXPECT_NEAR(static_cast<double>(peak), 400 * timeScale, FRAME) << timeScale;
        advance(2 * FRAME);
        EXPECT_NEAR(node->scaleX(), 2, 0.002) << timeScale;
        pulse.stop();
        panel->removeChild(*node);
    }
}

TEST_F(AttentionEffects, ACountedBlinkFlashesItsTimesAndRestsAtItsLastEnd) {
    const auto node = panel->add<Quad>(10, 10);
    AnimationBlinking blink(c(), *node, 1, 0.3, 3);
    blink.play();
    std::vector<Millis> flashes;
    double brightest = 0;
    bool rising = true;
    double last = 0;
    const Millis start = now();
    while (now() - start < 2000) {
        driver().advanceFrames();
        const double shown = brightness(*node);
        brightest = std::max(brightest, shown);
        // A flash is noted on the first dimmer frame, just after its peak. Equal values count as
        // rising, so resting at one brightness adds no flash.
        if (rising && shown < last) {
            flashes.push_back(now() - start);
        }
        rising = shown >= last;
        last = shown;
    }
    EXPECT_NEAR(brightest, 0.3, 0.01);
    // A count of 3 shows as two flashes, at 270 ms and 3 * 270 = 810, and the node ends up dark.
    ASSERT_EQ(flashes.size(), 2U);
    EXPECT_NEAR(static_cast<double>(flashes[0]), 270, 2 * FRAME);
    EXPECT_NEAR(static_cast<double>(flashes[1]), 3 * 270, 2 * FRAME);
    EXPECT_NEAR(brightness(*node), 0, 1e-9);
    // Coming to rest does not end the animation: it still counts as playing, and the filter is
    // gone once `stop` is called.
    EXPECT_TRUE(blink.playing);
    blink.stop();
    EXPECT_EQ(node->filter(), nullptr);
}

TEST_F(AttentionEffects, StarsLeaveATenthOfASecondApartAndEachLandsAfterSixTenths) {
    const auto source = panel->add<Quad>(100, 100);
    const auto target = panel->add<Quad>(100, 100);
    target->setPosition(600, 0);
    StarsAnimation stars(c());
    std::vector<Millis> landings;
    Millis done = 0;
    // The count so far is subtracted at the end, so that only the sounds of these stars are
    // counted.
    const int jumps = host.audio.timesPlayed("UiStarJump1");
    const Millis start = now();
    stars.animate(
        10, *source, *target, [&] { landings.push_back(now() - start); },
        [&] { done = now() - start; });
    advance(2000);
    ASSERT_EQ(landings.size(), 10U);
    for (std::size_t i = 0; i < landings.size(); ++i) {
        // The star with index 9 leaves at 900 ms and lands at 1500; the final callback comes 220
        // ms after it.
        EXPECT_NEAR(static_cast<double>(landings[i]), 600 + 100 * static_cast<double>(i), FRAME)
            << i;
    }
    EXPECT_NEAR(static_cast<double>(done), 1500 + 220, FRAME);
    EXPECT_EQ(host.audio.timesPlayed("UiStarJump1") - jumps, 10);
}

TEST_F(AttentionEffects, DancingSkewsSwayOverTheirSwingAndSquashOnceInEachSwing) {
    const auto node = panel->add<Quad>(10, 10);
    node->setScaleY(2);
    host.random.fixed = 0.5; // a swing of 0.35 + 0.5 s
    // The swing is drawn in the constructor, so chance needs to be fixed only around this line.
    AnimationDancingSkews dance(c(), *node);
    host.random.fixed.reset();
    constexpr double SWING = 850;
    const double skew = 10 * RADIANS_PER_DEGREE;
    // Both hold before any frame has run: the dance starts fully leant and stretched, not from
    // rest.
    EXPECT_NEAR(node->skewX(), skew, 1e-9);
    EXPECT_NEAR(node->scaleY(), 2 * 1.1, 1e-9);

    // The squash eases out of its stretch along a sine, and is back to its own scale half a
    // swing later.
    const Millis start = now();
    while (now() - start < SWING / 2 - FRAME) {
        driver().advanceFrames();
        const double share = static_cast<double>(now() - start) / (SWING / 2);
        // Half way through the squash the scale is 2.2 - 0.2 * 0.707, about 2.06, where a linear
        // easing would give 2.1.
        EXPECT_NEAR(node->scaleY(), 2.2 - 0.2 * std::sin(share * PI / 2), 0.003) << share;
    }
    // This measurement begins about 425 ms into the dance. The far lean, due at 850 ms, is
    // therefore expected after 425, and the return, due at 1700, after 1275, which is the very end
    // of the window.
    const auto [highest, lowest] = peakAndTrough(SWING * 1.5, [&] { return node->skewX(); });
    EXPECT_NEAR(static_cast<double>(lowest), SWING / 2, 2 * FRAME) << "leant the other way";
    EXPECT_NEAR(static_cast<double>(highest), SWING * 1.5, 2 * FRAME) << "and back";
    dance.stop();
}

TEST_F(AttentionEffects, AHintArrowBobsAlongItsDiagonalOnceInAboutOneAndAQuarterSeconds) {
    const auto arrow = panel->add<AnimatedArrow>(c());
    arrow->startCrossAnimation();
    const Node& image = *arrow->children().at(0);
    std::vector<Millis> highs;
    double before = image.y();
    bool rising = false;
    const Millis start = now();
    while (now() - start < 4000) {
        driver().advanceFrames();
        // Equal coordinates on every frame are what keeps the bob on the diagonal.
        ASSERT_EQ(image.x(), image.y());
        if (rising && image.y() < before) {
            // Noted a frame after the crest. Each crest is late in the same way, so the gaps
            // between them are still right.
            highs.push_back(now());
        }
        rising = image.y() > before;
        before = image.y();
    }
    ASSERT_GE(highs.size(), 3U);
    for (std::size_t i = 1; i < highs.size(); ++i) {
        // A sine that advances 0.005 radians a millisecond repeats after about 1257 ms.
        EXPECT_NEAR(static_cast<double>(highs[i] - highs[i - 1]), 2 * PI / 0.005, 2 * FRAME);
    }

    arrow->resetAnimations();
    const double frozen = image.y();
    advance(500);
    // Resetting leaves the picture wherever the bob had taken it; it is the start of the next
    // animation that puts it back at the origin, before any frame has run.
    EXPECT_EQ(image.y(), frozen);
    arrow->startVerticalAnimation();
    EXPECT_EQ(image.x(), 0);
    EXPECT_EQ(image.y(), 0);
}

} // namespace
} // namespace qv
