/*
 * Runs the counter, the flying stars, the level-up spark and the experience bar on the panel and
 * samples them as time is moved by hand. Effects are started by a call and then live on the clock,
 * so each check depends on how much time the test has let pass. Callbacks are counted to show that
 * they come once and not too early. Restarting or stopping an effect in mid-flight is tried as
 * well, since leftovers of the earlier run would spoil the next one.
 */
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "progress/Player.h"
#include "ui/KitTest.h"
#include "ui/effects/AddCounterAnimation.h"
#include "ui/effects/StarLevelUp.h"
#include "ui/effects/StarsAnimation.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {
namespace {

class RewardEffects : public KitTest {
protected:
    std::size_t picturesOnPanel() {
        std::size_t count = 0;
        // Counts shown pictures only; the cast result adds 1 for an Image and 0 for any other
        // node.
        visitShown(*panel, [&](Node& node) { count += dynamic_cast<Image*>(&node) != nullptr; });
        return count;
    }

    // The player's level and experience are set before the bar is built and initialised, so the
    // bar starts from them.
    std::shared_ptr<ExperienceBarComponent> barAt(int level, int exp) {
        player().levelId = level;
        player().exp = exp;
        auto bar = panel->add<ExperienceBarComponent>(c());
        bar->setPosition(500, 400);
        bar->init(exp);
        return bar;
    }

    /// Whether the next point pops "LEVEL UP!" up.
    bool pops(ExperienceBarComponent& bar) {
        // A pop is gone about a second after its point, so this wait keeps an earlier one from
        // being taken for a new one.
        advance(1200);
        bar.blink();
        advance(200);
        return !shownWithText(*panel, "LEVEL UP!").empty();
    }
};

TEST_F(RewardEffects, ASecondCountKeepsTheStartAndAddsItsTime) {
    const auto label = panel->add<LabelAloneComp>(c());
    AddCounterAnimation counter(*label);
    int completions = 0;
    counter.animate(100, 150, 0.4);
    advance(200);
    // Halfway through the first count the goal becomes 180 and the time 0.8 s, still from 100.
    // After 400 ms that is 100 + 80 / 2 = 140, where a fresh start from 150 would show 165.
    counter.animate(150, 180, 0.4, [&] { ++completions; });
    advance(200);
    EXPECT_NEAR(std::stoi(label->textfield->text()), 140, 2);
    EXPECT_EQ(completions, 0);
    advance(1000);
    EXPECT_EQ(label->textfield->text(), "180");
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardEffects, ACountShowsTheNearestWholeNumberAsTimePasses) {
    const auto label = panel->add<LabelAloneComp>(c());
    AddCounterAnimation counter(*label);
    int completions = 0;
    const Millis start = host.clock.millis();
    counter.animate(10, 13, 1, [&] { ++completions; });
    // The start value must be on the label at once, before any frame has run.
    std::vector<std::pair<std::string, Millis>> shown{{label->textfield->text(), 0}};
    while (host.clock.millis() - start < 1200) {
        driver().advanceFrames();
        // Notes a text only when it changes, so a count that went back or skipped a number would
        // alter the list.
        if (label->textfield->text() != shown.back().first) {
            shown.emplace_back(label->textfield->text(), host.clock.millis() - start);
        }
    }
    // Halves go up: 11 from a sixth of the time, 12 from a half, 13 from five sixths.
    ASSERT_EQ(shown.size(), 4U);
    const std::pair<const char*, double> wanted[] = {
        {"10", 0}, {"11", 1000.0 / 6}, {"12", 500}, {"13", 5000.0 / 6}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, wanted[i].first);
        EXPECT_NEAR(static_cast<double>(shown[i].second), wanted[i].second, 17) << i;
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardEffects, EveryStarLandsEvenWhenMoreAreInTheAirThanThePoolHolds) {
    const auto source = panel->add<Quad>(100, 100);
    const auto target = panel->add<Quad>(100, 100);
    StarsAnimation stars(c());
    // The fastest setting packs more than three seconds of tween time into one frame, so many
    // steps fall due together.
    for (const double timeScale : {1, 5, 200}) {
        c().tweens.setGlobalTimeScale(timeScale);
        int landed = 0;
        int landedWhenDone = 0;
        // Adding the tally proves two things at once: a call before the last landing would give
        // less than 40, and a second call would give 80.
        stars.animate(
            40, *source, *target, [&] { ++landed; }, [&] { landedWhenDone += landed; });
        advance(5000);
        EXPECT_EQ(landedWhenDone, 40) << timeScale;
        EXPECT_EQ(picturesOnPanel(), 0);
    }
}

TEST_F(RewardEffects, StoppedStarsVanishAndCallNothing) {
    const auto source = panel->add<Quad>(100, 100);
    StarsAnimation stars(c());
    // Both callbacks fail the test if they are ever run.
    stars.animate(
        10, *source, *source, [] { FAIL(); }, [] { FAIL(); });
    advance(450);
    // Half of the ten are in the air and the rest have yet to set off, so stopping has to deal
    // with both.
    EXPECT_EQ(picturesOnPanel(), 5);
    stars.stop();
    advance(3000);
    EXPECT_EQ(picturesOnPanel(), 0);
}

TEST_F(RewardEffects, ARelaunchedSparkLivesAWholeNewLife) {
    StarLevelUp spark(c());
    panel->addChild(spark.asset);
    spark.animate(2, 0);
    // Relaunches the spark late in its first life, when an ending left pending from it would hide
    // the spark during the second.
    advance(2900);
    spark.animate(10, 0.9);
    // Still short of the 0.9 s delay, so the spark has to be hidden although it was launched
    // before.
    advance(850);
    EXPECT_FALSE(spark.asset->visible());
    advance(3000);
    EXPECT_TRUE(spark.asset->visible());
    const double y = spark.asset->y();
    driver().advanceFrames();
    EXPECT_GT(spark.asset->y(), y) << "it falls by now, however it set off";
    EXPECT_EQ(spark.asset->color(), 0x16DC37);
    advance(2000);
    EXPECT_FALSE(spark.asset->visible());
}

TEST_F(RewardEffects, TheExperienceBarClimbsTheBandsAheadOfThePlayersLevel) {
    // Level 1 ends at 15 points, so 34 already lies in the band from 15 to 35 and shows 19 of 20.
    // The next point fills it, and the one after starts the band from 35 to 60 at 1 of 25, while
    // the player's level stays 1.
    const auto bar = barAt(1, 34);
    EXPECT_DOUBLE_EQ(bar->shownShare(), 19.0 / 20);
    EXPECT_TRUE(pops(*bar));
    EXPECT_EQ(bar->shownShare(), 1);
    EXPECT_FALSE(pops(*bar));
    EXPECT_DOUBLE_EQ(bar->shownShare(), 1.0 / 25);
}

TEST_F(RewardEffects, TheExperienceBarStaysFullAtTheLastLevel) {
    const ContentLevelUp& levels = *c().cnt->cntLevelUp;
    // One point short of the last level, so the first point pops and no later one may.
    const auto bar = barAt(levels.count() - 1, levels.level(levels.count()).reqExp - 1);
    EXPECT_TRUE(pops(*bar));
    EXPECT_FALSE(pops(*bar));
    EXPECT_EQ(bar->shownShare(), 1);

    // Starting afresh at the last level, well beyond its requirement, must also give a full bar
    // and no pop.
    player().levelId = levels.count();
    player().exp += 500;
    bar->init(player().exp);
    EXPECT_EQ(bar->shownShare(), 1);
    EXPECT_FALSE(pops(*bar));
}

TEST_F(RewardEffects, APointFlashesTheBarAndSoundsAndABandsEndPopsLevelUp) {
    const auto bar = barAt(1, 13);
    const Node& flash = *bar->children().at(2);
    advance(1200);
    bar->blink();
    EXPECT_EQ(host.audio.history().back().name, "UiStarJump2");
    EXPECT_DOUBLE_EQ(host.audio.history().back().options.volume, 0.32);
    EXPECT_EQ(flash.blendMode(), BlendMode::Add);

    // The flash waits 60 ms, rises to 0.2 in 120 ms and falls back as fast.
    const struct {
        Millis at;
        double low, high;
    } flashes[] = {{40, 0, 0}, {110, 0.05, 0.19}, {180, 0.19, 0.2}, {250, 0.05, 0.19}, {320, 0, 0}};
    Millis elapsed = 0;
    for (const auto& sample : flashes) {
        // Sample times count from the blink, so only the difference from the previous sample is
        // advanced: 40, then 70, and so on.
        advance(sample.at - elapsed);
        elapsed = sample.at;
        EXPECT_GE(flash.alpha(), sample.low) << sample.at;
        EXPECT_LE(flash.alpha(), sample.high) << sample.at;
    }
    // The point took 13 to 14, one short of the band's end at 15, which the next blink reaches.
    EXPECT_TRUE(shownWithText(*panel, "LEVEL UP!").empty());

    // The pop overshoots on its way to 0.7, holds 0.2 s, then falls away slowly at first.
    advance(1200);
    bar->blink();
    const auto labels = nodesOfType<LabelAloneComp>(*panel);
    ASSERT_EQ(labels.size(), 1U);
    LabelAloneComp& label = *labels.front();
    // The label hangs on the bar's parent, so its place is compared with the bar's bounds in the
    // panel.
    EXPECT_EQ(label.parent(), panel.get());
    EXPECT_EQ(label.textfield->color(), Font::COLOR_GOLDEN_YELLOW);
    EXPECT_NEAR(label.rotation(), 0.15 * PI, 1e-9);
    EXPECT_NEAR(label.x(), bar->bounds().right() + 70, 1e-6);
    EXPECT_NEAR(label.y(), bar->bounds().top() - 30, 1e-6);
    const struct {
        Millis at;
        double low, high;
    } pops[] = {
        {125, 0.72, 0.8}, {300, 0.7, 0.7}, {430, 0.7, 0.7}, {700, 0.6, 0.69}, {900, 0.2, 0.35}};
    elapsed = 0;
    for (const auto& sample : pops) {
        advance(sample.at - elapsed);
        elapsed = sample.at;
        // The small margin absorbs rounding where the low and high limits are both 0.7.
        EXPECT_GE(label.scaleX(), sample.low - 1e-9) << sample.at;
        EXPECT_LE(label.scaleX(), sample.high + 1e-9) << sample.at;
        EXPECT_TRUE(label.visible()) << sample.at;
    }
    advance(100);
    EXPECT_FALSE(label.visible());
}

TEST_F(RewardEffects, AStarBurstsUpToItsHeightThenLandsOnTheTargetAtAQuarterOfItsSize) {
    const auto source = panel->add<Quad>(100, 100);
    source->setPosition(100, 400);
    const auto target = panel->add<Quad>(100, 100);
    target->setPosition(600, 700);
    host.random.fixed = 0.99; // each star's own height, drawn once with the pool
    StarsAnimation stars(c());
    // Released once the pool is built, so the flight itself draws ordinary random numbers.
    host.random.fixed.reset();
    const ImageScaled* star = nullptr;
    double landedAt = 0;
    stars.animate(
        1, *source, *target,
        [&] {
            // Set on landing, so a null star also means still flying and keeps the loop below
            // going. The cast gives access to the native scale.
            star = dynamic_cast<const ImageScaled*>(nodesOfType<Image>(*panel).at(0));
            landedAt = star->y();
        },
        nullptr);
    const Image& flying = *nodesOfType<Image>(*panel).at(0);
    double highest = flying.y();
    for (int frame = 0; frame < 60 && star == nullptr; ++frame) {
        driver().advanceFrames();
        // Up is towards smaller y, so the peak is the minimum.
        highest = std::min(highest, flying.y());
    }
    ASSERT_NE(star, nullptr);
    // Between three and seven tenths of the source's height above the top of the panel.
    EXPECT_NEAR(highest, 400 * (0.3 + 0.4 * 0.99), 0.5);
    EXPECT_NEAR(landedAt, 700, 1e-6);
    EXPECT_NEAR(star->scaleXNative(), 0.25, 1e-9);
}

TEST_F(RewardEffects, ASparkGainsAFixedFallEveryFrameAndTurnsEvenly) {
    StarLevelUp spark(c());
    panel->addChild(spark.asset);
    spark.animate(0, 0);
    advance(300);
    ASSERT_TRUE(spark.asset->visible());
    std::vector<Point> at;
    std::vector<double> turned;
    for (int frame = 0; frame < 3; ++frame) {
        driver().advanceFrames();
        at.push_back(spark.asset->position());
        turned.push_back(spark.asset->rotation());
    }
    // Three positions give two steps, and their difference is the fall gained in one frame: a step
    // of -4 would be followed by one of -3.775.
    EXPECT_NEAR((at[2].y - at[1].y) - (at[1].y - at[0].y), 0.225, 1e-9);
    EXPECT_NEAR(at[2].x - at[1].x, at[1].x - at[0].x, 1e-9);
    EXPECT_NEAR(turned[2] - turned[1], turned[1] - turned[0], 1e-9);
    // The turn may go either way, by at most about 16 degrees a frame.
    EXPECT_LE(std::abs(turned[1] - turned[0]), 0.09 * PI);
}

} // namespace

} // namespace qv
