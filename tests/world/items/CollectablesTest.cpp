/*
 * Checks what is placed on the ground and in the sky: items, series of them, obstacles, platforms
 * and the rewards in eggs. A test boots a bare world, sets densities and the random draw, and then
 * either puts things directly or lets the filler walk over a new block or a new column of sky.
 * Results are read from the lists of active or just generated elements, which are reset between
 * rounds that must not affect each other. Magnet and grab tests attach views of their own to the
 * items, since no frame is drawn there. The sky tests replace the camera, as its visible area
 * decides which columns are filled next.
 */
#include "world/GeneratorTest.h"
#include "world/items/GoldenEggShuffler.h"

#include <deque>
#include <set>
#include <utility>

namespace qv {

using testing::ElementsAre;

class WorldItems : public GeneratorTest {
protected:
    /// A view whose grab completes at once.
    struct InstantView final : CollectableViewPort {
        explicit InstantView(CollectableElement& item) : model(item) {}
        bool isShown() const override { return shown; }
        bool isGrabbed() const override { return grabbed; }
        void updatePosition(double /*dx*/, double /*dy*/) override {}
        // Hands the item back while the step that grabs it is still running, so that step has to
        // cope with its own list growing shorter.
        void grab() override {
            grabbed = true;
            model.backToPool();
        }

        CollectableElement& model;
        bool shown = true;
        bool grabbed = false;
    };

    // Takes the newest item as the one just put. A coin may have come in place of the id asked
    // for, so the player's level has to allow that id.
    InstantView& putWithView(std::string_view id, double x, double y) {
        items().putCollectableAtPoint(item(id), x, y, 0);
        CollectableElement& model = *items().justGenerated.back();
        model.view = &views_.emplace_back(model);
        return views_.back();
    }

    // Returns the id of what really came, which is "Moneta" when the wanted item was refused. One
    // metre is 333 px. What is placed here counts for the distances of later calls, so the order
    // of calls matters.
    std::string placedFor(std::string_view id, double metres, double distanceFactor = 1) {
        items().putCollectableAtPoint(item(id), metres * 333, 0, 0, distanceFactor);
        return items().justGenerated.back()->cntId;
    }

    // The ground and the sky share the one serie "s". The density is set to 1 after booting, so
    // that wherever a serie may start on the ground, one does.
    void bootWithSerie(const std::string& keys) {
        patchContent(host, "collectableSeries.json", R"({"series": [{"id": "s", )" + keys + "}]}");
        bootBare(
            1,
            R"({"collectableSeries": [{"seriesId": "s"}], "airCollsSeries": [{"seriesId": "s"}]})");
        items().setSerieDensity(1);
    }

private:
    // A deque keeps references to its elements valid when more are added at the end. The models
    // and the tests hold such references, which a vector could break by moving its elements.
    std::deque<InstantView> views_;
};

TEST(RarityDraw, TheLastPassThatAcceptsDecidesAndOtherwiseTheCommonest) {
    FakeRandom random(1);
    NumberGenerator generator(random);
    const int common = 1;
    const int rare = 2;
    RarityGroups<int> groups;
    EXPECT_EQ(groups.draw(generator), nullptr);
    // The rare group is added first, so getting the common one at a draw of 0.5 shows that the
    // rarity decides the fallback and not the order of adding.
    groups.add(9, rare);
    groups.add(1, common);

    random.fixed = 0.5;
    EXPECT_EQ(groups.draw(generator), &common);
    // The 0.49 is low enough for the common group and the later 0.09 for the rare one; the noughts
    // pick the member within the group. The later hit replaces the earlier one.
    random.script = {0.49, 0, 0.5, 0.09, 0};
    EXPECT_EQ(groups.draw(generator), &rare);
}

TEST_F(WorldItems, ACoinStandsInForWhatIsLockedOrComesTooSoon) {
    bootBare(10, R"({"minDistanceToNextGoldenEgg": 100, "minDistanceToNextPowerUp": 50})");
    // This one is refused because it is still locked at level 10, whatever the distance. The
    // refusals below are about distance.
    EXPECT_EQ(placedFor("Fasolka", 0), "Moneta");
    EXPECT_EQ(placedFor("Jajko", 49), "Moneta");
    EXPECT_EQ(placedFor("Jajko", 50), "Jajko");
    // The egg placed at 50 m moves the limit for the next one to 150 m, so 149 m is one short.
    EXPECT_EQ(placedFor("Jajko", 149), "Moneta");
    EXPECT_EQ(placedFor("speedUp", 60), "speedUp");
    // The speed-up at 60 m is 11 m back. That is less than the full 50 m, but more than a fifth of
    // it, 10 m, which is all that the factor of 0.2 asks for.
    EXPECT_EQ(placedFor("magness", 71), "Moneta");
    EXPECT_EQ(placedFor("magness", 71, 0.2), "magness");
}

TEST_F(WorldItems, AKindIsLookedForInEightDrawsAndAPowerUpInSeven) {
    patchContent(host, "levelUp.json",
                 R"({"1": {"collectables": ["Moneta", "Jablko", "speedUp"]}})");
    for (const char* id : {"Moneta", "Jablko", "speedUp"}) {
        // One rarity for all three puts them into a single group, so that a scripted pick can
        // choose among them by thirds.
        patchEntry(host, "collectables.json", "collectables", id, R"({"rarity": 2})");
    }
    bootBare(1, R"({"collectables": [{"id": "Moneta"}, {"id": "Jablko"}, {"id": "speedUp"}]})");
    // In one group, each draw is six passes that do not take it and then a pick from it: below a
    // third the coin, then the apple, and above two thirds the speed-up.
    const auto placed = [this](int misses, double found, bool powerUp) {
        items().init();
        host.random.script.clear();
        // Scripts one draw more than there are misses, with seven numbers to a draw. A miss picks
        // with 0.1, which is the coin: neither food nor a power-up.
        for (int draw = 0; draw <= misses; ++draw) {
            host.random.script.insert(host.random.script.end(), 6, 0.99);
            host.random.script.push_back(draw < misses ? 0.1 : found);
        }
        if (powerUp) {
            items().putPowerupCollectableAtPoint(1e6, 0, 0);
        } else {
            items().putCollectableOfTypeAtPoint(CollectableEntry::TYPE_FOOD, 1e6, 0, 0);
        }
        return items().active().empty() ? "nothing" : items().active().back()->cntId;
    };
    EXPECT_EQ(placed(7, 0.5, false), "Jablko");
    EXPECT_EQ(placed(8, 0.5, false), "Moneta");
    // Six misses and a hit make seven draws. With a seventh miss the search is over, and the
    // number read next is the 0.99 meant for an eighth draw. As the chance of a coin, it fails.
    EXPECT_EQ(placed(6, 0.9, true), "speedUp");
    EXPECT_EQ(placed(7, 0.9, true), "nothing") << "the draw that follows holds back the coin";
}

TEST_F(WorldItems, APowerUpPointWithoutAPowerUpToDrawHoldsACoinOnlyHalfTheTime) {
    bootBare(1);
    for (const auto& [draw, coins] : {std::pair{0.49, 1U}, {0.51, 0U}}) {
        items().init();
        host.random.fixed = draw;
        // Nothing that can be drawn at this level is a power-up, so the search fails and one more
        // draw decides on the coin: 0.49 is below a half and gives it, 0.51 does not.
        items().putPowerupCollectableAtPoint(0, 0, 0);
        EXPECT_EQ(items().active().size(), coins) << draw;
    }
}

TEST_F(WorldItems, WithoutTheCoinNothingStandsIn) {
    // An empty list of unlocked items locks the coin too. The three ways of placing below must
    // then leave the spot empty instead of falling back on it.
    patchContent(host, "levelUp.json", R"({"1": {"collectables": []}})");
    bootBare();
    items().putCollectableAtPoint(item("Exp"), 0, 0, 0);
    items().putCollectableOfTypeAtPoint(CollectableEntry::TYPE_FOOD, 0, 0, 0);
    items().putSingleItemAtBlockSlot(*ground().blocks.back(), 0);
    EXPECT_TRUE(items().active().empty());
}

TEST_F(WorldItems, ASerieRunsLeftToRightOverMirroredSlopesAndIntoTheNextRun) {
    bootWithSerie(R"("points": [{"s": 1}, {"s": 2}, {"s": 3}, {"s": 3, "y": -200}, {"s": 4}])");
    EXPECT_EQ(items().putRandomCollectableAtBlockSlot(*ground().createElement(15), 0), 4);
    // A reference to the live list, not a copy: after the reset and the next block further down it
    // shows the new contents.
    const auto& coins = items().active();
    ASSERT_EQ(coins.size(), 4U);
    EXPECT_LT(coins[0]->x, coins[1]->x);
    EXPECT_NEAR(ground().getGroundLevelForX(coins[0]->x, false) - coins[0]->y, 94, 5);
    // The fourth point shares step 3 with the third but lies 200 further from the ground. That
    // offset is taken at right angles to the slope, which on a climb carries the coin to the left
    // as well as up.
    EXPECT_LT(coins[3]->x, coins[2]->x - 50) << "upright to a climb leans backwards";

    items().init();
    filler().process(*ground().createElement(1));
    // Only step 4 was left over, so the next block receives one coin, and with it the serie is
    // finished and cleared.
    EXPECT_EQ(coins.size(), 1U);
    EXPECT_EQ(items().currentElemSerie.serieEntity, nullptr);
}

TEST_F(WorldItems, ASerieLeavesTwoSlotsFreeAndABoxOneSlotFreeOfItems) {
    patchContent(host, "collectableSeries.json",
                 R"({"series": [{"id": "s", "points": [{"s": 1}]}]})");
    bootBare(1, R"({"collectableSeries": [{"seriesId": "s"}], "airCollsSeries": [{"seriesId": "s"}],
        "obstacles": [{"obstacleId": "Skrzynia"}]})");
    for (const auto& [coll, obst, firstSlot] : {std::tuple{1.0, 0.0, 2}, {0.0, 1.0, 2}}) {
        items().init();
        // Starts the serie by hand. It has a single point, so the first block uses it up, and the
        // wait for free slots then reaches into the next block.
        items().currentElemSerie = {c().cnt->cntCollectableSeries->getById("s"), 1};
        filler().process(*ground().createElement(1));
        ASSERT_EQ(items().active().size(), 1U);
        filler().setDensities(coll, obst, 0);
        host.random.fixed = 0.1;
        const BlockGroundElement& next = *ground().createElement(1);
        filler().process(next);
        // Ends the fixed draw, which would otherwise also rule the blocks and fillings of the next
        // round.
        host.random.fixed.reset();
        const auto& obstacles = gsc().obstacles->obstaclesActive();
        ASSERT_EQ(items().active().size() + obstacles.size(), 2U);
        const double firstX = coll > 0 ? items().active().back()->x : obstacles.front()->x;
        // Slots count from 0, so slot 2 is the last of three: the serie has kept slots 0 and 1 of
        // this block free, for an item and for an obstacle alike.
        EXPECT_NEAR(firstX, next.slotAt(firstSlot).x, 1) << (coll > 0 ? "item" : "obstacle");
    }

    // Items come back from the second slot after the box, which stood on the last of three.
    filler().setDensities(1, 0, 0);
    host.random.fixed = 0.1;
    const BlockGroundElement& last = *ground().createElement(1);
    filler().process(last);
    host.random.fixed.reset();
    // Index 0 is the coin of the serie from the round before, so the new item is at index 1. The
    // box stood on slot 2, slot 0 of this block stays free, and slot 1 is filled.
    EXPECT_NEAR(items().active().at(1)->x, last.slotAt(1).x, 1);
}

TEST_F(WorldItems, ABlockWithoutSlotsEndsTheSerieAndKeepsThreeSlotsFree) {
    // Only the flat block has slots.
    patchContent(host, "assets.json",
                 R"({"groundSlots": [{"groundId": 1, "points": [[100, 0], [250, 0], [400, 0]]}]})");
    bootWithSerie(R"("points": [{"s": 1}, {"s": 9}])");
    items().currentElemSerie = {c().cnt->cntCollectableSeries->getById("s"), 1};
    // Block 12 has no row in the patched slots. The serie still has its point at step 9 to come,
    // but with no slot to go on from, it is dropped and nothing is placed.
    filler().process(*ground().createElement(12));
    EXPECT_EQ(items().currentElemSerie.serieEntity, nullptr);
    EXPECT_TRUE(items().active().empty());

    filler().setDensities(1, 0, 0);
    host.random.fixed = 0.1;
    const BlockGroundElement& next = *ground().createElement(1);
    filler().process(next);
    ASSERT_FALSE(items().active().empty());
    EXPECT_NEAR(items().active().front()->x, next.slotAt(2).x, 1);
}

TEST_F(WorldItems, AFlatOnlySerieNeverStartsOnASlopeAndHoldsTheGroundFlat) {
    bootWithSerie(R"("onlyFlat": 1, "points": [{"s": 1}, {"s": 12}])");
    // The slope refuses the serie, so a single item comes in its place. Had the serie started, it
    // would hold the ground flat from here on.
    EXPECT_EQ(items().putRandomCollectableAtBlockSlot(*ground().createElement(10), 0), 1);
    EXPECT_EQ(items().active().size(), 1U);

    items().putRandomCollectableAtBlockSlot(*ground().createElement(1), 0);
    ground().modifyAllPPsBy(0);
    // With all weights at nought the draw gives block 26, so the plain blocks come from the serie
    // alone. Its 12 steps at three slots a block span four blocks: the one it started on and three
    // more.
    EXPECT_THAT(idsOf(ground().getMore(3 * 506)), ElementsAre("1", "1", "1", "26"));
}

TEST_F(WorldItems, OneJumpTakesEveryCoinOfItsArc) {
    bootBare();
    startRun();
    for (const auto& [id, touch] : {std::pair("tapArc", 30), std::pair("heldArc", 900)}) {
        // Each round needs the hero back on the ground, or the second jump would start from the
        // air.
        ASSERT_TRUE(advanceUntil([this] { return hero().fsm->is(FSM::RUNNING); }));
        const SerieEntry& serie = *c().cnt->cntCollectableSeries->getById(id);
        const int coinsBefore = ec().gameState->stats.coins;
        // The last three blocks are ground that the hero has still to reach. The span points into
        // the ground's own list, so it is used up before the next frames run and change that list.
        const auto lastBlocks = std::span(ground().blocks).last(3);
        const double takeOff = lastBlocks.front()->slotAt(0).x;
        items().currentElemSerie = {&serie, 1};
        for (const BlockGroundElement* block : lastBlocks) {
            items().putFromSerie(*block);
        }
        // The coins were put into ground that is already laid, so they are given their views here;
        // an item that is not shown cannot be grabbed.
        ec().worldView->updateElementViews();

        ASSERT_TRUE(advanceUntil([&] { return hero().getSimpleCollisionPointX() >= takeOff; }));
        hold(touch);
        advance(2500);
        // The bare world offers no other coins, so the gain has to equal the number of points, and
        // one missed coin shows.
        EXPECT_EQ(ec().gameState->stats.coins - coinsBefore, std::ssize(serie.points)) << id;
    }
}

TEST_F(WorldItems, ObstaclesKeepOffNarrowSlotsAndTheirDistance) {
    bootBare(1, R"({"obstacles": [{"obstacleId": "Skrzynia"}]})");
    // A chance of 5 wins at any draw, which leaves the width of the slots and the distance between
    // obstacles as the only things that can hold one back.
    filler().setDensities(0, 5, 0);
    const auto& obstacles = gsc().obstacles->obstaclesActive();
    filler().process(*ground().createElement(24));
    EXPECT_TRUE(obstacles.empty());

    ground().getMore(3 * 506);
    ASSERT_EQ(obstacles.size(), 3U) << "every fourth of twelve slots";
    // Three slots share the 506 px of a block, about 168.7 each. Four of them are 674.7, within 2
    // of 4 × 169 = 676.
    EXPECT_NEAR(obstacles[1]->x - obstacles[0]->x, 4 * 169, 2);
}

TEST_F(WorldItems, OneStepGrabsEveryShownItemInsideTheBox) {
    bootBare();
    const double x = hero().getSimpleCollisionPointX();
    const double y = hero().getSimpleCollisionPointY();
    // The box ends just before 95 to the side and 150 up: 94.9 and 149 are taken, while 95 and 150
    // are not. The last item lies in the middle of the box but is not shown, so it stays as well.
    const InstantView& first = putWithView("Moneta", x + 94.9, y);
    const InstantView& second = putWithView("Moneta", x, y - 149);
    putWithView("Moneta", x + 95, y);
    putWithView("Moneta", x, y - 150);
    putWithView("Moneta", x, y).shown = false;

    items().update(1);
    // Both are taken in the same step. The first one leaves the list on the way, and the second,
    // right behind it, must not be skipped for that.
    EXPECT_TRUE(first.grabbed && second.grabbed);
    EXPECT_EQ(items().active().size(), 3U);
}

TEST_F(WorldItems, TheMagnetPullsAllButTheStinkyEggWithinItsReach) {
    bootBare(50);
    hero().powerUpParams.magnetDistance = 1000;
    const double x = hero().x;
    const auto& near = putWithView("Moneta", x + 500, hero().y).model;
    const auto& far = putWithView("Moneta", x + 1001, hero().y).model;
    const auto& stinky = putWithView("Zbuk", x + 500, hero().y).model;

    items().update(1);
    // One step covers 0.05 of the way to the hit point, which is 0.2 × 0.25, the force at half of
    // the reach. This has to be read before the loop below, in which the coin is grabbed and
    // handed back.
    EXPECT_NEAR(near.x, x + 500 - (x + 500 - hero().getSimpleCollisionPointX()) * 0.05, 1e-6);
    for (int step = 0; step < 100; ++step) {
        items().update(1);
    }
    EXPECT_THAT(items().active(), ElementsAre(&far, &stinky));
    EXPECT_EQ(far.x, x + 1001);
    // The coin was pulled over many steps but counts once.
    EXPECT_EQ(ec().gameState->stats.magnetizedItems, 1);
}

TEST_F(WorldItems, TheMagnetPullsHarderNearTheHeroAndWhileItSprints) {
    struct Case {
        double distance;
        FSM::State state;
        double force;
    };
    // The base is the square of 1 - distance / 1000: 0.25 at 500 and 0.4225 at 350. Sprinting
    // multiplies it by 1.6, so 0.25 becomes 0.4. Below 350 a bonus of 0.5 is added, below 100 one
    // of 1.5 in its place, and both limits belong to the weaker side. The bonus is not multiplied:
    // 0.81 × 1.6 + 0.5 at 100 while sprinting.
    const Case cases[] = {
        {500, FSM::RUNNING, 0.25},         {500, FSM::SUPER_RUNNING, 0.4},
        {500, FSM::ESCAPE_RUN, 0.4},       {350, FSM::RUNNING, 0.4225},
        {349, FSM::RUNNING, 0.4238 + 0.5}, {100, FSM::RUNNING, 0.81 + 0.5},
        {99, FSM::RUNNING, 0.8118 + 1.5},  {100, FSM::SUPER_RUNNING, 1.296 + 0.5},
    };
    bootBare(50);
    hero().powerUpParams.magnetDistance = 1000;
    for (const Case& test : cases) {
        hero().fsm->currentState = test.state;
        const double startY = hero().y - test.distance;
        const CollectableElement& coin = putWithView("Moneta", hero().x, startY).model;
        items().update(1);
        // The share of the way to the hit point that one step covers. It is a fifth of the force,
        // so the 0.25 at 500 px shows as 0.05.
        const double share = (coin.y - startY) / (hero().getSimpleCollisionPointY() - startY);
        EXPECT_NEAR(share, 0.2 * test.force, 2e-4)
            << test.distance << " px, state " << static_cast<int>(test.state);
        items().init();
    }
}

TEST_F(WorldItems, APlatformFloats420To1020AboveItsSlotAndTiltsUpTo3Degrees) {
    bootBare(1, R"({"platforms": [{"id": "PMala"}]})");
    const BlockGroundElement& block = *ground().createElement(1);
    const GroundSlot slot = block.slotAt(1);
    for (const auto& [draw, above, tilt] :
         {std::tuple{0.0, 420.0, -3.0}, {0.5, 720.0, 0.0}, {0.999, 1019.4, 2.994}}) {
        // One draw serves both values: the height is 420 + 600 × draw and the tilt -3 + 6 × draw,
        // so 0.5 gives 720 and a level platform.
        host.random.fixed = draw;
        EXPECT_EQ(gsc().platforms->putPlatform(block, 1, 2), 6) << "PMala's releaseSlots";
        const PlatformElement& platform = *gsc().platforms->justGenerated.back();
        EXPECT_NEAR(slot.y - platform.y, above, 1e-6) << draw;
        EXPECT_NEAR(platform.rotation, tilt, 1e-6) << draw;
        EXPECT_EQ(platform.x, slot.x);
    }
    // The last argument is the number of empty slots before this one. With too few, 0 comes back,
    // meaning that no platform was put and no slots need to be kept free.
    EXPECT_EQ(gsc().platforms->putPlatform(block, 1, 1), 0) << "it needs two empty slots before";
}

TEST_F(WorldItems, APlatformCarriesOnlyWhoeverComesDownOnIt) {
    struct Case {
        const char* what;
        Point foot;
        double vy;
        bool air;
        bool lands;
    };
    bootBare();
    // The shield is on in all of the cases, yet the hero lands on ordinary platforms. It lets him
    // through only where the platform belongs to the sky.
    hero().hasRessurectShield = true;
    // At size 2 the surface of this platform reaches 370 each way, at y -20.
    for (const Case& test :
         {Case{"falling", {369, -15}, 10, false, true},
          Case{"nearly up", {0, 109}, 10, false, true}, Case{"too low", {0, 111}, 10, false, false},
          Case{"rising", {0, -15}, -10, false, false}, Case{"beside", {370, -15}, 10, false, false},
          Case{"shielded in the sky", {0, -15}, 10, true, false}}) {
        gsc().platforms->init();
        gsc()
            .platforms->putPlatformAtPoint(c().cnt->cntPlatforms->getById("PMala"), 0, 0, 2)
            ->airPlatform = test.air;
        putFootAt(test.foot);
        hero().vy = test.vy;
        // Sets the height of the step before to match the speed, so that position and movement
        // tell the same story.
        hero().lastY = hero().y - test.vy;
        gsc().platforms->update(1);
        hero().updateCollisionPoints();
        EXPECT_EQ(hero().downPoints.front().y, test.lands ? -20 : test.foot.y) << test.what;
    }

    hero().hasRessurectShield = false;
    putFootAt({0, -200});
    gsc().platforms->update(1);
    gsc().platforms->update(1);
    // Two steps over the same platform count once, and the shielded rounds before have added
    // nothing.
    EXPECT_EQ(ec().gameState->stats.platformsJumpedOn, 1);
}

TEST_F(WorldItems, APlatformCountsAPassOverItOnlyWithinItsBox) {
    // A surface far wider than the box, so that only the box decides.
    patchEntry(host, "platforms.json", "platforms", "PMala",
               R"({"surfaceOffsetX": -5000, "surfaceWidth": 10000})");
    bootBare();
    hero().hasRessurectShield = false;
    const PlatformEntry* entry = c().cnt->cntPlatforms->getById("PMala");
    // Where the hero's hit point stands from the platform, at size 2: 1200 each way, 500 up.
    for (const auto& [at, counted] : {std::pair{Point{1199, -499}, true},
                                      {Point{-1199, -499}, true},
                                      {Point{1201, -300}, false},
                                      {Point{0, -501}, false}}) {
        gsc().platforms->init();
        ec().gameState->stats.platformsJumpedOn = 0;
        gsc().platforms->putPlatformAtPoint(entry, 0, 0, 2);
        // Shifts the hero by the distance between his own position and his hit point, so that the
        // hit point is what ends up at the wanted place.
        hero().x = at.x - (hero().getSimpleCollisionPointX() - hero().x);
        hero().y = at.y - (hero().getSimpleCollisionPointY() - hero().y);
        hero().updateCollisionPoints();
        gsc().platforms->update(1);
        // At 1201 the height would do and only the width fails; at -501 it is the other way round.
        EXPECT_EQ(ec().gameState->stats.platformsJumpedOn, counted ? 1 : 0) << at.x << ", " << at.y;
    }
}

TEST_F(WorldItems, TheSkyIsFilledOnceAColumnAndOnlyAboveAFlyingHero) {
    bootWithSerie(R"("points": [{"s": 1}])");
    world().airCollsDensity = 1;
    filler().init();
    host.random.fixed = 0.45;
    AirElementsGenerator& air = filler().airElementsGenerator;
    // The hero is still on the ground, so this update must leave the sky empty although the chance
    // of a coin is 1.
    air.update();
    EXPECT_TRUE(items().active().empty());

    hero().fsm->currentState = FSM::GLIDING;
    air.update();
    // The second update finds the camera where it was, in a column already filled, and must add
    // nothing to the four coins.
    air.update();
    ASSERT_EQ(items().active().size(), 4U) << "the two lowest levels are too near the ground";
    for (const CollectableElement* coin : items().active()) {
        EXPECT_NE(coin->view, nullptr);
        EXPECT_GT(coin->x, ec().cameraPort->getVisibleArea().right());
    }
    // The levels lie 2.8 columns apart, four above the hero, each snapped to the 512 grid and
    // shifted by the same draw here.
    std::vector<double> heights;
    for (int level = 0; level < 4; ++level) {
        const double y = hero().y + (level - 4) * 512 * 2.8;
        // Adding a half before rounding down snaps to the nearest multiple of 512. The shift is
        // 512 × (0.135 - 0.15), which is 7.68 px upwards.
        heights.push_back(std::floor(y / 512 + 0.5) * 512 + 512 * (0.3 * 0.45 - 0.15));
    }
    std::vector<double> placed;
    for (const CollectableElement* coin : items().active()) {
        placed.push_back(coin->y);
    }
    // The levels need not be filled from top to bottom, so both lists are compared in rising order
    // of y.
    std::sort(placed.begin(), placed.end());
    ASSERT_EQ(placed.size(), heights.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i], heights[i], 1) << i;
    }
}

TEST_F(WorldItems, AfterTakeOffEveryLevelCountsAsFreeForSixColumns) {
    bootBare(10, R"({"airObstaclesDensity": 1, "airObstaclesAtHeight": 0,
        "airObstaclesDensityIncrementDivider": 1000000})");
    hero().x = 20 * 333;
    hero().fsm->currentState = FSM::GLIDING;
    host.random.fixed = 0.3;
    for (const auto& [freeColumns, comes] : {std::pair{6, true}, {7, false}}) {
        // A need of -6 is met straight after the take-off and one of -7 is not, so the levels
        // start with exactly six free columns behind them.
        world().airObstacles = {{.obstacleId = "Chmura", .needSpaceAtLevel = -freeColumns}};
        gsc().obstacles->init();
        // Starts the sky afresh, so that the second round is a take-off of its own and does not
        // build on columns filled in the first.
        filler().init();
        filler().airElementsGenerator.update();
        EXPECT_EQ(gsc().obstacles->obstaclesActive().empty(), !comes) << freeColumns;
    }
}

/// The sky seen through a camera that the test moves on a column at a time.
class AirLevels : public WorldItems {
protected:
    static constexpr double COLUMN = 512;

    /// Coins in a serie of the given points, by default one that blocks no level.
    void bootIntoTheSky(double coinsChance, const std::string& points = R"([{"s": 0}])") {
        bootWithSerie(R"("points": )" + points);
        world().airCollsSlotSize = 190;
        world().airCollsDensity = coinsChance;
        world().airObstaclesDensityIncrementDivider = 1e9;
        filler().init();
        camera_.area = ec().cameraPort->getVisibleArea();
        // Wherever the start view looks, and however little ground it has had laid, the columns
        // that the tests walk through must all lie over ground.
        camera_.area.x = -2 * COLUMN;
        // The 12 columns are what a test can walk through beyond the view; the longest walk here
        // takes eight. A longer one needs more ground, as coins are left out where they would be
        // too near it.
        gsc().blocks->getMore(truncate(camera_.area.width + 12 * COLUMN));
        // Swapped last, after the area has been copied from the real camera, whose pointer is kept
        // for the teardown.
        realCamera_ = std::exchange(ec().cameraPort, &camera_);
    }

    void TearDown() override {
        if (realCamera_ != nullptr) {
            ec().cameraPort = realCamera_;
        }
        WorldItems::TearDown();
    }

    /// What the sky receives when the camera has moved on by `columns`, with every draw `draw`.
    std::size_t fillSky(FSM::State heroState, double draw, int columns = 1) {
        hero().fsm->currentState = heroState;
        host.random.fixed = draw;
        camera_.area.x += columns * COLUMN;
        const std::size_t before = items().active().size();
        filler().airElementsGenerator.update();
        return items().active().size() - before;
    }

private:
    struct Camera final : CameraPort {
        // Hands out the area that the test moves. Moves asked for by the game are ignored, so
        // columns open only when the test says so.
        const Rect& getVisibleArea() override { return area; }
        void directMove(double /*dx*/, double /*dy*/) override {}
        Rect area;
    };

    Camera camera_;
    CameraPort* realCamera_ = nullptr;
};

// Four levels lie high enough for coins here. A draw of 0.2 beats a chance of a half even when
// the chances are halved; one of 0.3 only when they are not.
TEST_F(AirLevels, ALandingHalvesEveryChanceInTheSkyUntilTheFirstThingIsPutThere) {
    bootIntoTheSky(0.5);
    const struct {
        const char* when;
        FSM::State hero;
        double draw;
        int columns;
        std::size_t coins;
    } steps[] = {
        {"the take-off", FSM::GLIDING, 0.2, 1, 4},
        {"a column later", FSM::GLIDING, 0.3, 1, 4},
        {"the landing", FSM::RUNNING, 0.2, 0, 0},
        {"a take-off within the columns already filled", FSM::FLYING_UP, 0.2, 0, 0},
        {"the next column", FSM::FLYING_UP, 0.3, 1, 0},
        {"the column after", FSM::BULLET, 0.2, 1, 4},
        {"a column later again", FSM::GLIDING, 0.3, 1, 4},
    };
    // The rows build on each other, as both the camera and the halving carry over. The draw of 0.3
    // loses in the first new column after the landing, so nothing is put and the chances stay
    // halved until 0.2 wins a column later.
    for (const auto& [when, state, draw, columns, coins] : steps) {
        EXPECT_EQ(fillSky(state, draw, columns), coins) << when;
    }
}

TEST_F(AirLevels, AnAirObstacleEndsTheHalvedChancesToo) {
    bootIntoTheSky(0.3);
    world().airObstaclesDensity = 0.6;
    world().airObstaclesAtHeight = world().airCollectablesAtHeight;
    world().airObstacles = {{.obstacleId = "Chmura", .needSpaceAtLevel = 0}};
    gsc().obstacles->init();
    filler().init();
    hero().x = 20 * 333;
    const auto clouds = [this] { return gsc().obstacles->obstaclesActive().size(); };
    // At 0.2 halved, the coins lose and the cloud wins; from then on the coins win.
    EXPECT_EQ(fillSky(FSM::GLIDING, 0.2), 3U);
    EXPECT_EQ(clouds(), 1U);
}

TEST_F(AirLevels, ASerieBlocksItsLevelForTheColumnsItsLastStepReachesOrUntilALanding) {
    // 10 steps of 190 reach over 3.7 columns.
    bootIntoTheSky(1, R"([{"s": 0}, {"s": 10}])");
    const struct {
        FSM::State hero;
        int columns;
        std::size_t coins;
    } steps[] = {{FSM::GLIDING, 1, 8}, {FSM::GLIDING, 1, 0}, {FSM::GLIDING, 1, 0},
                 {FSM::GLIDING, 1, 0}, {FSM::GLIDING, 1, 0}, {FSM::GLIDING, 1, 8},
                 {FSM::GLIDING, 1, 0}, {FSM::RUNNING, 0, 0}, {FSM::GLIDING, 1, 8}};
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        // Four levels with two coins each make 8. The serie then blocks its level for four more
        // columns, and the sixth is filled again. The landing in the row before last lifts the
        // block at once, though it had columns left to run.
        EXPECT_EQ(fillSky(steps[step].hero, 0.2, steps[step].columns), steps[step].coins) << step;
    }
    for (const CollectableElement* coin : items().active()) {
        EXPECT_EQ(coin->x, std::trunc(coin->x));
        EXPECT_EQ(coin->y, std::trunc(coin->y)) << "air items lie at whole coordinates";
    }
}

TEST_F(AirLevels, AnAirPlatformNeitherBlocksItsLevelNorEndsTheHalvedChances) {
    bootIntoTheSky(0);
    world().airPlatformsGlobalDensity = 0.5;
    world().airPlatformsAtHeight = world().airCollectablesAtHeight;
    const auto platforms = [this] { return gsc().platforms->vec().size(); };
    // Halved, 0.5 is 0.25, which 0.2 beats and 0.3 does not. Four more in the very next column
    // show that no level was blocked, and none at 0.3 that the halving is still on.
    for (const auto& [draw, more] : {std::pair{0.2, 4U}, {0.2, 4U}, {0.3, 0U}}) {
        const std::size_t before = platforms();
        fillSky(FSM::GLIDING, draw);
        EXPECT_EQ(platforms() - before, more) << draw;
    }
}

TEST_F(AirLevels, EachPlayerLevelTurnsCoinsIntoCloudsAndBothTogetherStayWithinOne) {
    bootIntoTheSky(0);
    const struct {
        double coins;
        double clouds;
        double divider;
        /// Halved, since nothing has been put yet.
        double draw;
        std::size_t placed;
    } skies[] = {
        // At level 1, a tenth of the coins' chance goes to the clouds, which leaves 0.4.
        {0.5, 0, 10, 0.21, 0},
        {0.5, 0, 10, 0.19, 4},
        // Together 1.5, so both shrink by a third: 0.6 for the coins.
        {0.9, 0.6, 1e9, 0.31, 0},
        {0.9, 0.6, 1e9, 0.29, 4},
        // Chances that sum to less than 1 are kept.
        {0.3, 0.3, 1e9, 0.16, 0},
        {0.3, 0.3, 1e9, 0.14, 4},
    };
    for (const auto& [coins, clouds, divider, draw, placed] : skies) {
        world().airCollsDensity = coins;
        world().airObstaclesDensity = clouds;
        world().airObstaclesDensityIncrementDivider = divider;
        // Brings back the halving, which a row that placed coins has ended. Halved, the three
        // chances are 0.2, 0.3 and 0.15, and each pair of draws lies 0.01 to either side.
        filler().init();
        EXPECT_EQ(fillSky(FSM::GLIDING, draw), placed)
            << coins << " and " << clouds << " at " << draw;
    }
}

TEST_F(WorldItems, EggsHoldOnlyWhatThePlayerCanReceive) {
    bootBare(7);
    GoldenEggShuffler& eggs = *ec().gameState->goldenEggDrawMachine;
    // Holds for the rewards as shipped: apart from the coin, a reward needs an item with a title,
    // or the player could not be told what it is.
    for (const EggReward& reward : world().eggRewards.value()) {
        EXPECT_TRUE(reward.collectableId == "Moneta" || !item(reward.collectableId).title.empty());
    }
    world().eggRewards = {{"Moneta", 1, 0},    {"Exp", 1, -1},    {"Jablko", 1, 1},
                          {"Malina", 1, 1},    {"tornado", 1, 1}, {"banana", 1, 1},
                          {"ressurect", 1, 1}, {"lost", 1, 1}};
    eggs.initForWorld(world());
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(eggs.drawReward()->collectableId);
    }
    // The set is sorted, capitals first, so the order of drawing does not matter. The entry with 0
    // remains in the draw, the one with -1 does not, and neither does the id that no item has.
    EXPECT_THAT(drawn, ElementsAre("Jablko", "Moneta", "ressurect", "tornado"));

    world().eggRewards.reset();
    eggs.initForWorld(world());
    // With no rewards at all the draw gives null, which a caller has to expect, and one error is
    // logged.
    EXPECT_EQ(eggs.drawReward(), nullptr);
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(WorldItems, EggRewardsAreDrawnByTheWholePartsOfTheirWeightsAndOneAtLeast) {
    patchWorld(R"({"eggRewards": [{"collectableId": "Moneta", "probPwr": 3.9, "amount": 5},
        {"collectableId": "Exp", "probPwr": 0.5, "amount": 1},
        {"collectableId": "Jajko", "amount": 1}]})");
    bootBare(7);
    GoldenEggShuffler& eggs = *ec().gameState->goldenEggDrawMachine;
    std::map<std::string, int> drawn;
    for (int i = 0; i < 1000; ++i) {
        // The draws run evenly from 0 to 1, so the counts are exact. The weights become 3, 1 and
        // 1: 3.9 is cut, 0.5 is raised to 1 and a missing one counts as 1. Of 1000 draws, that
        // gives 600, 200 and 200.
        host.random.fixed = (i + 0.5) / 1000;
        ++drawn[eggs.drawReward()->collectableId];
    }
    EXPECT_THAT(drawn, ElementsAre(std::pair{"Exp", 200}, std::pair{"Jajko", 200},
                                   std::pair{"Moneta", 600}));
}

TEST_F(WorldItems, OneAirBoosterInThreeIsAWorm) {
    patchContent(host, "collectableSeries.json",
                 R"({"series": [{"id": "s", "points": [{"s": 1}]}]})");
    bootBare(
        50, R"({"collectableSeries": [{"seriesId": "s"}], "airCollsSeries": [{"seriesId": "s"}]})");
    world().airCollsDensity = 1;
    world().airFoodChance = 0;
    // With food at 0 and boosters at 1, whatever the sky receives is a booster, and the fixed draw
    // decides which: below a third the worm, above it the battery.
    world().airWormBatteryOrDblCoinsChance = 1;
    world().minDistanceToNextPowerUp = NOT_A_NUMBER;
    hero().fsm->currentState = FSM::GLIDING;
    for (const auto& [draw, booster] : {std::pair{0.32, "worm"}, {0.34, "battery"}}) {
        host.random.fixed = draw;
        items().init();
        filler().init();
        filler().airElementsGenerator.update();
        ASSERT_FALSE(items().active().empty()) << draw;
        EXPECT_EQ(items().active().front()->cntId, booster) << draw;
    }
}

TEST_F(WorldItems, AnAirMagnetNeedsOnlyAFifthOfTheDistanceBetweenPowerUps) {
    patchContent(
        host, "collectableSeries.json",
        R"({"series": [{"id": "s", "points": [{"s": 1}, {"s": 2}, {"s": 3}, {"s": 4}]}]})");
    bootBare(
        50, R"({"collectableSeries": [{"seriesId": "s"}], "airCollsSeries": [{"seriesId": "s"}]})");
    world().airCollsDensity = 1;
    world().airFoodChance = 0;
    world().airWormBatteryOrDblCoinsChance = 0;
    world().airMagnetChance = 1;
    world().airCollsSlotSize = 190;
    host.random.fixed = 0.3;
    hero().fsm->currentState = FSM::GLIDING;
    // A fifth of 2.8 m is just under one step of the series, a fifth of 2.9 m just over it.
    for (const auto& [metres, magnets] : {std::pair{2.8, 4}, {2.9, 2}}) {
        world().minDistanceToNextPowerUp = metres;
        // Forgets where the last power-up of the round before was placed, which would otherwise
        // hold back the magnets of this one.
        items().init();
        filler().init();
        filler().airElementsGenerator.update();
        EXPECT_EQ(std::ranges::count(items().active(), "magness", &CollectableElement::cntId),
                  magnets)
            << metres;
    }
}

TEST_F(WorldItems, AirItemsThatDoNotResolveAreLoggedAndLeftOut) {
    patchContent(host, "collectables.json", R"({"collectables": [
        {"id": "Moneta", "type": "coin", "value": 1, "rarity": 2, "asset": "item_moneta"}]})");
    bootWithSerie(R"("points": [{"s": 1}])");
    world().airCollsDensity = 1;
    host.random.fixed = 0.45;
    hero().fsm->currentState = FSM::GLIDING;
    const auto fillSky = [this](double boosterChance) {
        world().airWormBatteryOrDblCoinsChance = boosterChance;
        items().init();
        filler().init();
        filler().airElementsGenerator.update();
        return items().active().size();
    };
    EXPECT_EQ(fillSky(0), 4U);
    // At 0.45 the booster wins against 0.5, and as 0.45 is above a third it is the battery. Since
    // that does not resolve, the place stays empty and no coin steps in.
    EXPECT_EQ(fillSky(0.5), 0U) << "the battery is missing";

    const auto logged = takeErrors();
    for (const char* id : {"magness", "worm", "battery", "coins", "SuperMoneta"}) {
        EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(id)));
    }
}

} // namespace qv
