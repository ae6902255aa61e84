/*
 * Starts a run on a prepared course, makes the hero step, jump, land or grab, and then reads the
 * resulting particles, labels and sounds from the scene tree and the audio host. Spent particles
 * stay in the tree but turn invisible, so the checks count visible nodes rather than children.
 * Most cases trigger an effect through the game, while a few call the dust port, the sparks or the
 * labels directly to shut out the rest of the game. Timing matters throughout: a burst is read in
 * the frame it appears, and an earlier one must have gone before the next is counted.
 */
#include "app/assets/Assets.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "engine/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/skeleton/Skeleton.h"
#include "run/ports/DustPort.h"
#include "run/ports/WorldViewPort.h"
#include "support/CourseTest.h"
#include "support/Scene.h"
#include "view/WorldView.h"
#include "view/characters/HeroSubLayer.h"
#include "view/effects/AirParticle.h"
#include "view/effects/DustParticle.h"
#include "view/effects/EffectsLabels.h"
#include "view/effects/EffectsSparksCollectable.h"
#include "view/effects/FlightHud.h"
#include "view/effects/LabelParticle.h"
#include "view/effects/Sparks.h"
#include "view/layers/GroundLayer.h"
#include "world/items/Collectables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace qv {
namespace {

// The constructor already starts the run, so a test body begins with the hero running. A derived
// fixture chooses another player by passing a level, as GrabFeedback does with 50.
class Effects : public CourseTest {
protected:
    explicit Effects(int level = 6) {
        runOnCourse({}, veteran(level));
        keepWomanWaiting();
    }

    GroundLayer& ground() { return *ec().worldView->ground; }

    /// The puffs last put on the effects layer, the oldest first.
    std::vector<DustParticle*> newestPuffs(std::size_t count) {
        // The layer must hold at least this many puffs, for the erase would otherwise reach back
        // before the first element. The result is right only while a newly put puff comes last
        // among the layer's nodes.
        std::vector<DustParticle*> puffs = nodesOfType<DustParticle>(*ground().effectsLayer);
        puffs.erase(puffs.begin(), puffs.end() - static_cast<std::ptrdiff_t>(count));
        return puffs;
    }
    // A particle's tint, fading and swelling are read from the picture inside it, its place and
    // starting size from the particle itself. The particle must contain an Image, since front() of
    // an empty list is undefined.
    static Image& image(Node& particle) { return *nodesOfType<Image>(particle).front(); }

    template <class Kind>
    auto showing() {
        return std::ranges::count_if(nodesOfType<Kind>(ground()), &Node::visible);
    }

    /// Those of them that are drawn in this sublayer.
    template <class Kind>
    auto showingIn(Node& layer) {
        return std::ranges::count_if(nodesOfType<Kind>(layer), &Node::visible);
    }

    /// Hangs an item in the hero's way and waits for the burst of its grab.
    void runThrough(const std::string& id) {
        // The item hangs 700 units ahead at the height of the hero's collision point, so he meets
        // it without a jump.
        gsc().collectables->putCollectableAtPoint(*c().cnt->cntCollectables->getById(id),
                                                  hero().x + 700, hero().getSimpleCollisionPointY(),
                                                  0, 0);
        // The new model needs its view before time moves on.
        ec().worldViewPort->updateElementViews();
        // Sparks left from an earlier burst would end this wait at once, so a caller that grabs
        // twice must first let time pass. A failed assertion leaves only this helper, and the
        // calling test carries on.
        ASSERT_TRUE(advanceUntil([&] { return showing<SparkCollectablesParticle>() > 0; }, 2000));
    }
};

TEST_F(Effects, EachFootfallRaisesDustAndIsHeardOnce) {
    const auto steps = [&] {
        return host.audio.timesPlayed("HeroStep1") + host.audio.timesPlayed("HeroStep2") +
               host.audio.timesPlayed("HeroStep3");
    };
    // The track entry is held by reference, so its elapsed time can be read again after the run.
    // The test relies on that time growing on from stride to stride instead of starting again at
    // zero.
    const auto& stride = *ground().heroSubLayer->heroView->skeleton->current(1);
    const double from = stride.elapsed;
    const int before = steps();
    advance(3000);
    // A stride has two footfalls. If 4.5 strides are played, 9 steps are expected, and 8 to 10
    // pass, because the run of time may begin and end in the middle of a stride.
    EXPECT_NEAR(steps() - before, 2 * (stride.elapsed - from) / stride.duration(), 1);
    EXPECT_GT(showing<DustParticle>(), 0);
}

// Plays frame by frame and notes the stride's progress in the frames where a step was heard. Each
// noted progress must then lie shortly after one of the two footfalls, at 0.22 and 0.72 of the
// stride.
TEST_F(Effects, AStepIsHeardWhereTheRunningStrideSetsAFootDown) {
    const CharacterView& view = *ground().heroSubLayer->heroView;
    const auto& stride = *view.skeleton->current(1);
    // The largest share of the stride that one frame plays.
    double frameShare = 0;
    const auto steps = [&] {
        return host.audio.timesPlayed("HeroStep1") + host.audio.timesPlayed("HeroStep2") +
               host.audio.timesPlayed("HeroStep3");
    };
    std::vector<double> heardAt;
    for (int frame = 0; frame < 240; ++frame) {
        const int before = steps();
        const double played = stride.elapsed;
        driver().advanceFrames();
        // The precision of the check depends on the frame rate, so it is measured here rather than
        // assumed.
        frameShare = std::max(frameShare, (stride.elapsed - played) / stride.duration());
        if (steps() > before) {
            // The progress is read after the frame has played, so it lies a little past the
            // footfall that caused the sound.
            heardAt.push_back(view.getAnimationProgress());
        }
    }
    ASSERT_GE(heardAt.size(), 4U);
    // The footfalls are half a stride apart, so even a badly timed step is less than 0.5 past one
    // of them. Keeping the share under 0.1 keeps the bound below under 0.2, where it still tells
    // something.
    ASSERT_LT(frameShare, 0.1);
    for (const double progress : heardAt) {
        // Adding 1 keeps fmod's argument positive when the progress lies before the footfall. At
        // 0.25 the two distances are 0.03 and 0.53, so 0.03 counts; at 0.10 they are 0.88 and
        // 0.38, so the step belongs to the foot set down at 0.72 of the stride before.
        const double sinceFootfall =
            std::min(std::fmod(progress - 0.22 + 1, 1.0), std::fmod(progress - 0.72 + 1, 1.0));
        EXPECT_LE(sinceFootfall, 2 * frameShare) << progress;
    }
}

TEST_F(Effects, AStepsPuffRisesBehindTheFootAndSwellsToItsFullSizeAsItGoes) {
    const auto steps = [&] {
        return host.audio.timesPlayed("HeroStep1") + host.audio.timesPlayed("HeroStep2") +
               host.audio.timesPlayed("HeroStep3");
    };
    const int before = steps();
    // Stops in the frame of the step itself, as the foot moves on and the comparison below is
    // exact.
    ASSERT_TRUE(driver().advanceUntil([&] { return steps() > before; }, 2000));
    const Point foot = hero().downPoints.front();
    DustParticle& puff = *newestPuffs(1).at(0);
    EXPECT_NEAR(puff.x(), foot.x - 40, 1e-9);
    EXPECT_NEAR(puff.y(), foot.y + 10, 1e-9);
    // The particle keeps a scale of 1 for a step; the swelling followed below happens in the scale
    // of its picture.
    EXPECT_EQ(puff.scaleX(), 1);

    // The picture's scale also makes up for the resolution of its texture. Multiplying by the
    // atlas scale takes that out and leaves the size in layout terms.
    const double atlas = c().assets->getAtlasScaleForTexture("par_dymek");
    double largest = 0;
    while (puff.visible()) {
        // Measured before the frame is advanced, so the last frame in which the puff is visible
        // still counts.
        largest = std::max(largest, image(puff).scaleX() * atlas);
        driver().advanceFrames();
    }
    // The full size is 0.68. The last visible frame may come just before the puff reaches it,
    // hence the slightly lower bound here and the strict one above.
    EXPECT_GT(largest, 0.66);
    EXPECT_LE(largest, 0.68 + 1e-9);
}

TEST_F(Effects, ATakeOffAndALandingRaiseThreePuffsUnderTheFootTheTakeOffBigger) {
    struct Raised {
        Point foot;
        std::vector<DustParticle*> puffs;
    };
    const auto raised = [&] { return Raised{hero().downPoints.front(), newestPuffs(3)}; };
    std::optional<Raised> landing;
    // The landing is captured inside the event, because the foot moves on in later frames and new
    // steps would add newer puffs.
    hero().fsm->listen(FSM::EVENT_VERTICAL_HIT, *this, [&] { landing = raised(); });
    tap();
    ASSERT_TRUE(driver().advanceUntil([&] { return hero().fsm->is(FSM::JUMPING); }, 500));
    // Taken in the frame in which the jump begins, for the same reason. These puffs are compared
    // only after the landing, so they must keep the place and scale they were put with, and must
    // not be reused during the jump.
    const Raised takeOff = raised();
    ASSERT_TRUE(advanceUntil([&] { return landing.has_value(); }, 2000));

    // A take-off puts its puffs 30 units deeper and half as large again. Its second puff, for
    // example, lies at 40 to the right and 30 below the foot, with a scale of 1.7 * 1.5 = 2.55.
    for (const auto& [puffs, depth, size] :
         {std::tuple{&takeOff, 30.0, 1.5}, {&*landing, 0.0, 1.0}}) {
        SCOPED_TRACE(depth);
        const std::array<Point, 3> offsets{Point{-40, 5}, {40, 0}, {0, 10}};
        const std::array<double, 3> sizes{1, 1.7, 1.2};
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            DustParticle& puff = *puffs->puffs[i];
            EXPECT_NEAR(puff.x(), puffs->foot.x + offsets[i].x, 1e-9);
            EXPECT_NEAR(puff.y(), puffs->foot.y + depth + offsets[i].y, 1e-9);
            EXPECT_NEAR(puff.scaleX(), sizes[i] * size, 1e-9);
            EXPECT_EQ(image(puff).color(), 0xFFFFFFU);
        }
    }
}

// Notes for each of the three puffs the first frame in which its picture is no longer opaque and
// the first in which it is hidden. Both moments are then compared with that puff's own lifetime.
TEST_F(Effects, ALandingPuffHoldsForTwoFifthsOfItsLifeThenFadesByItsOwnPace) {
    std::vector<DustParticle*> puffs;
    hero().fsm->listen(FSM::EVENT_VERTICAL_HIT, *this, [&] { puffs = newestPuffs(3); });
    tap();
    ASSERT_TRUE(advanceUntil([&] { return !puffs.empty(); }, 2000));
    const double divider = c().engine->animationTimeDivider * 1000;
    // The lives are shares of the engine's time divider, in milliseconds. With a divider of 1000
    // ms they would be 500, 700 and 1000 ms, and the fading would set in at 200, 280 and 400 ms.
    const std::array<double, 3> lives{0.5 * divider, 0.7 * divider, divider};
    std::array<double, 3> fading{};
    std::array<double, 3> gone{};
    constexpr double FRAME_MS = 1000.0 / 60;
    // Frames count from 1, so a recorded time is never 0 and 0 can stand for not seen yet. Half a
    // divider more than the longest life leaves room for the last puff to vanish.
    for (int frame = 1; frame * FRAME_MS < 1.5 * divider; ++frame) {
        driver().advanceFrames();
        for (std::size_t i = 0; i < 3; ++i) {
            if (fading[i] == 0 && image(*puffs[i]).alpha() < 1) {
                fading[i] = frame * FRAME_MS;
            }
            if (gone[i] == 0 && !puffs[i]->visible()) {
                gone[i] = frame * FRAME_MS;
            }
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A change is noticed only at the end of a frame, which can be one frame late; the extra
        // millisecond covers rounding.
        EXPECT_NEAR(fading[i], 0.4 * lives[i], FRAME_MS + 1);
        EXPECT_NEAR(gone[i], lives[i], FRAME_MS + 1);
    }
}

// The smoke is random, so each source is set off 2000 times and the averages and extremes of all
// its puffs are compared with what is expected.
TEST_F(Effects, BigSmokeBillowsMoreAndAGrenadeAlwaysPuffsTwiceInGreen) {
    struct Smoke {
        const char* source;
        std::function<void(DustPort&, Point)> put;
        Rgb tint;
        // The mean and the share of single puffs together describe the spread. A catching fire
        // shows one puff in half the calls and 2 on average, so the other half must average 3: 0.5
        // * 1 + 0.5 * 3 = 2.
        double meanPuffs;
        double singles;
        double smallest;
        double largest;
    };
    const Point at{hero().x + 500, hero().y};
    for (const Smoke& smoke :
         {Smoke{"fire catching", [](DustPort&dust, Point p) { dust.putDarkSmogAt(p.x, p.y, true); },
                0x111111, 2, 0.5, 0.2, 1.2},
          {"fire burning", [](DustPort&dust, Point p) { dust.putDarkSmogAt(p.x, p.y); }, 0x111111,
           1.25, 0.8, 0.2, 1.2},
          {"grenade", [](DustPort&dust, Point p) { dust.putGreenGrenadeSmogAt(p.x, p.y); },
           0x9AA14E, 2, 0, 1.5, 2.5}}) {
        SCOPED_TRACE(smoke.source);
        constexpr int TIMES = 2000;
        int puffs = 0;
        int singles = 0;
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
        // Starts above all the expected sizes so that the first puff replaces it. The four offsets
        // can start at 0, because the expected area lies around the point on all sides.
        double smallest = 10;
        double largest = 0;
        for (int time = 0; time < TIMES; ++time) {
            for (DustParticle* puff : nodesOfType<DustParticle>(*ground().effectsLayer)) {
                // Puts away the puffs of the round before. No time passes between rounds, so they
                // would otherwise still be visible and be counted again.
                puff->clean();
            }
            smoke.put(ec().worldViewPort->dust(), at);
            int shown = 0;
            for (DustParticle* puff : nodesOfType<DustParticle>(*ground().effectsLayer)) {
                if (!puff->visible()) {
                    continue;
                }
                ++shown;
                EXPECT_EQ(image(*puff).color(), smoke.tint);
                left = std::min(left, puff->x() - at.x);
                right = std::max(right, puff->x() - at.x);
                top = std::min(top, puff->y() - at.y);
                bottom = std::max(bottom, puff->y() - at.y);
                smallest = std::min(smallest, puff->scaleX());
                largest = std::max(largest, puff->scaleX());
            }
            puffs += shown;
            singles += shown == 1 ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(puffs) / TIMES, smoke.meanPuffs, 0.1);
        // With 2000 calls a share of one half has a standard error of about 0.011, so 0.04 leaves
        // more than three of them on either side.
        EXPECT_NEAR(static_cast<double>(singles) / TIMES, smoke.singles, 0.04);
        // The puffs spread 35 units to each side, 65 up and 35 down. That many draws come within a
        // unit of each edge.
        EXPECT_NEAR(left, -35, 1);
        EXPECT_NEAR(right, 35, 1);
        EXPECT_NEAR(top, -65, 1);
        EXPECT_NEAR(bottom, 35, 1);
        EXPECT_NEAR(smallest, smoke.smallest, 0.01);
        EXPECT_NEAR(largest, smoke.largest, 0.01);
        // The upper limit of the size is itself excluded, whereas the check before would let a
        // value just above it pass.
        EXPECT_LT(largest, smoke.largest);
    }
}

TEST_F(Effects, ADoubleJumpPushesOffAGlowAndAFanThatBothFade) {
    tap();
    advance(300);
    // The second tap comes while the hero is still in the air, which makes it a double jump.
    tap();
    advance(50);
    EXPECT_EQ(showing<GlowOvalParticle>(), 1);
    EXPECT_GE(showing<SparkDirectionalParticle>(), 4);
    // The glow under the hero, the fan over everything but the items on the ground.
    EXPECT_EQ(showingIn<GlowOvalParticle>(*ground().effectsLayer), 1);
    // Comparing the two counts shows that no streak is drawn outside the front layer, however many
    // there are.
    EXPECT_EQ(showingIn<SparkDirectionalParticle>(*ground().effectsFrontLayer),
              showing<SparkDirectionalParticle>());
    advance(700);
    EXPECT_EQ(showing<SparkParticle>(), 0);
}

TEST_F(Effects, ADoubleJumpFansItsStreaksDownwardsEvenlyAndTiltsItsGlow) {
    tap();
    advance(300);
    tap();
    // A single frame is enough for the streaks to appear, and their angles are read before they
    // can fade.
    driver().advanceFrames();
    std::vector<double> angles;
    for (const SparkDirectionalParticle* streak : nodesOfType<SparkDirectionalParticle>(ground())) {
        if (streak->visible()) {
            angles.push_back(streak->rotation());
        }
    }
    ASSERT_GE(angles.size(), 4U);
    ASSERT_LE(angles.size(), 6U);
    // The formula below numbers the streaks by angle, so the test does not depend on their order
    // in the tree.
    std::ranges::sort(angles);
    const auto n = static_cast<double>(angles.size());
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // The fan spreads its streaks in steps of 0.8 / n of a half turn. With four of them the
        // angles are 0.75, 0.95, 1.15 and 1.35 times PI.
        EXPECT_NEAR(angles[i], PI * (1 - 1 / n + 0.8 * static_cast<double>(i) / n), 1e-9) << i;
    }
    for (const GlowOvalParticle* glow : nodesOfType<GlowOvalParticle>(ground())) {
        if (glow->visible()) {
            EXPECT_GE(glow->rotation(), 0.11 * PI);
            EXPECT_LT(glow->rotation(), 0.17 * PI);
        }
    }
}

TEST_F(Effects, APowerUpFlashesAndIsNamed) {
    runThrough("magness");
    EXPECT_GE(showing<SparkCollectablesParticle>(), 14);
    EXPECT_EQ(showing<SparkGlowParticle>(), 1);
    EXPECT_TRUE(shows("MAGNET"));
}

/// A player who has everything unlocked, so that every item is what it is.
class GrabFeedback : public Effects {
protected:
    GrabFeedback() : Effects(50) {}
};

TEST_F(GrabFeedback, APowerUpSparksMoreThanAnyOtherGrabAndGlows) {
    for (const auto& [id, powerUp] :
         {std::pair{"Moneta", false}, {"battery", true}, {"Jablko", false}, {"magness", true}}) {
        SCOPED_TRACE(id);
        advance(1500); // the last burst has gone
        runThrough(id);
        // The wait in runThrough ends as soon as sparks show, so the burst is counted before any
        // of it has gone.
        const long sparks = showing<SparkCollectablesParticle>();
        EXPECT_GE(sparks, powerUp ? 14 : 4);
        EXPECT_LE(sparks, powerUp ? 16 : 6);
        EXPECT_EQ(showing<SparkGlowParticle>(), powerUp ? 1 : 0);
        // The glow belongs on the lower effects layer and the sparks on the front one, so the
        // sublayers are checked as well as the numbers.
        EXPECT_EQ(showingIn<SparkGlowParticle>(*ground().effectsLayer), powerUp ? 1 : 0);
        EXPECT_EQ(showingIn<SparkCollectablesParticle>(*ground().effectsFrontLayer), sparks);
    }
}

TEST_F(GrabFeedback, EachKindOfItemIsHeardAsItIsGrabbed) {
    // A sound may have several files of which one is played, so the plays of all are added up. The
    // audio host knows them by file name without the ending, which is cut off at the last dot.
    const auto heard = [this](const SoundName& sound) {
        int times = 0;
        for (const std::string_view file : sound.files()) {
            times += host.audio.timesPlayed(file.substr(0, file.rfind('.')));
        }
        return times;
    };
    /// How loud the latest playing of the sound was.
    const auto loudness = [this](const SoundName& sound) {
        // Walks the history backwards, so the first match is the latest play.
        for (auto played = host.audio.history().rbegin(); played != host.audio.history().rend();
             ++played) {
            for (const std::string_view file : sound.files()) {
                if (played->name == file.substr(0, file.rfind('.'))) {
                    return played->options.volume;
                }
            }
        }
        // Lies below every expected volume, so a sound that was never played fails the check for
        // the softest.
        return -1.0;
    };
    using S = SoundsEnum;
    struct Case {
        const char* id;
        const SoundName* sound;
        /// A coin's clink is a little louder or softer each time.
        double softest;
        double loudest;
    };
    // A coin and a battery share a sound, but only the coin's volume varies; the battery's must be
    // 0.35 each time.
    for (const auto& [id, sound, softest, loudest] : {Case{"Moneta", &S::CollGrabbed, 0.3, 0.4},
                                                      {"SuperMoneta", &S::CollSuper, 0.35, 0.35},
                                                      {"SuperExp", &S::CollSuper, 0.35, 0.35},
                                                      {"Jablko", &S::CollFoodGrabbed, 1, 1},
                                                      {"Jajko", &S::CollEggGrabbed, 1, 1},
                                                      {"battery", &S::CollGrabbed, 0.35, 0.35}}) {
        SCOPED_TRACE(id);
        advance(1500); // the sound player drops a sound that comes too soon after the same one
        const int before = heard(*sound);
        runThrough(id);
        EXPECT_EQ(heard(*sound) - before, 1);
        EXPECT_GE(loudness(*sound), softest - 1e-9);
        EXPECT_LE(loudness(*sound), loudest + 1e-9);
    }
}

// The label itself fades while its first child slides, so the two are read from different nodes.
// The whole way is 170 units.
TEST_F(GrabFeedback, AGrabsNameSlidesAwayAndFadesOverItsLastTwoFifths) {
    ground().effectsLabels->addLabel(*c().cnt->cntCollectables->getById("banana"),
                                     {hero().x + 300, hero().y});
    const LabelParticle& label = *nodesOfType<LabelParticle>(ground()).at(0);
    const Node& sliding = *label.children().at(0);
    // Empty until the fading starts, so that any distance, even 0, can be recorded as the starting
    // point.
    std::optional<double> fadingFrom;
    double farthest = 0;
    for (int frame = 0; frame < 120 && label.visible(); ++frame) {
        driver().advanceFrames();
        // The label may have been put away in this very frame, and its values then no longer
        // belong to the slide.
        if (!label.visible()) {
            break;
        }
        farthest = std::max(farthest, sliding.x());
        if (!fadingFrom && label.alpha() < 1) {
            fadingFrom = sliding.x();
        }
    }
    EXPECT_FALSE(label.visible());
    EXPECT_GT(farthest, 160);
    EXPECT_LE(farthest, 170);
    ASSERT_TRUE(fadingFrom);
    // The slide is even, so three fifths of the time is three fifths of the way: 0.6 * 170 = 102.
    // The first faded frame comes slightly later, which the tolerance allows for.
    EXPECT_NEAR(*fadingFrom, 0.6 * 170, 6);
}

TEST_F(GrabFeedback, GrabsThatComeTooQuicklyAfterABurstRaiseNoSparks) {
    // The sparks need only a node to burst from, so a plain quad takes the place of an item and
    // nothing is really grabbed.
    const auto item = ground().effectsLayer->add<Quad>(40, 40);
    item->setPosition(hero().x + 300, hero().y);
    advance(1500);
    ground().effectsSparks->putSparksFromCollectable(*item, false);
    const long first = showing<SparkCollectablesParticle>();
    EXPECT_GE(first, 4);
    driver().advanceFrames(2); // 34 ms
    ground().effectsSparks->putSparksFromCollectable(*item, false);
    // Not an equality, since sparks of the first burst may already have gone.
    EXPECT_LE(showing<SparkCollectablesParticle>(), first);
    driver().advanceFrames(); // 51 ms
    ground().effectsSparks->putSparksFromCollectable(*item, false);
    // Between 34 and 51 ms the pause has run out. The first burst is still showing, so at least
    // four new sparks come on top of it.
    EXPECT_GE(showing<SparkCollectablesParticle>(), first + 4);
}

TEST_F(GrabFeedback, EachKindOfItemIsNamedAsItIsGrabbed) {
    for (const auto& [id, label] : {
             std::pair{"grenade", "+1 EGGRANADE"},
             {"snack", "+1 SNACK"},
             {"banana", "+1 BANANA"},
             {"npcMask", "+1 MASK"},
             {"tornado", "+1 TWISTER"},
             {"Zbuk", "STINKY EGG"},
             {"Jajko", "+1 EGG"},
             {"battery", "BATTERY"},
             {"coins", "DOUBLE COINS"},
             {"ressurect", ""},
             {"Jablko", ""},
             {"Moneta", ""},
             {"Exp", ""},
         }) {
        SCOPED_TRACE(id);
        advance(1500); // the last label has gone
        // The label is asked for directly, so no item has to be placed or reached and no other
        // effect mixes in.
        ground().effectsLabels->addLabel(*c().cnt->cntCollectables->getById(id),
                                         {hero().x + 300, hero().y});
        driver().advanceFrames();
        if (*label != 0) {
            EXPECT_TRUE(shows(label));
            EXPECT_THAT(shownTexts(*ground().effectsFrontLayer), testing::Contains(label));
        } else {
            EXPECT_EQ(showing<LabelParticle>(), 0);
        }
    }
}

TEST_F(Effects, AGoldenEggCountsOnArrivalAndOneStillFlyingIsLostToTheNextRun) {
    // Taken before the restart below and read after it, so the flight layer has to outlive a run.
    const Container& flying = ec().flightHud->flightLayer();
    runThrough("Jajko");
    EXPECT_TRUE(shows("+1 EGG"));
    EXPECT_EQ(flying.numChildren(), 1);
    // The grab alone credits nothing; the egg counts when it reaches the counter.
    EXPECT_EQ(stats().eggs, 0);
    advance(1000);
    EXPECT_EQ(stats().eggs, 1);

    runThrough("Jajko");
    // runThrough returns at the burst, so the second egg is still on its way when the new run
    // begins. It must neither be credited later nor stay on the flight layer.
    c().engine->init();
    advance(1000);
    EXPECT_EQ(stats().eggs, 0);
    EXPECT_EQ(flying.numChildren(), 0);
}

TEST_F(Effects, TheAirNeverRunsOutOfLeaves) {
    advance(20'000);
    // Gaps between leaves are allowed, so after twenty seconds the test waits up to two more for
    // one to show.
    EXPECT_TRUE(advanceUntil([&] { return showing<AirParticle>() > 0; }, 2000));
}

class AirDensity : public CourseTest {};

TEST_F(AirDensity, TheWorldsDensitySetsHowOftenTheAirBringsSomething) {
    for (const double density : {0.0, 1.0}) {
        SCOPED_TRACE(density);
        // The density is patched before the run is started, and each round starts the course anew
        // with its own value.
        patchContent(host, "worlds.json",
                     nlohmann::json{{"1", {{"airParticlesDensity", density}}}}.dump());
        runOnCourse();
        keepWomanWaiting();
        const Container& air = *ec().worldView->ground->airLayer;
        std::size_t most = 0;
        for (int frame = 0; frame < 120; ++frame) {
            driver().advanceFrames();
            // Particles also leave, so the peak over the two seconds is kept rather than the
            // number at the end.
            most = std::max(most, air.numChildren());
        }
        // The first run begins with five; the rest come in from the right.
        if (density == 0) {
            EXPECT_LE(most, 5U);
        } else {
            EXPECT_GE(most, 5U + 12);
        }
    }
}

} // namespace
} // namespace qv
