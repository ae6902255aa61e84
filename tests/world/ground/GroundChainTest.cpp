/*
 * Checks how the ground grows piece by piece, how it carries the hero and how it goes on when
 * content is broken. The chain tests lay chosen blocks by hand, fix the random draw and then ask
 * for the next piece, so the result depends on what the chain ends with and how far it has
 * drifted. The contact tests press the hero's points into a block and compare the push with the
 * reported surface. The content tests patch the files before they boot and then look for the
 * culprits in the log.
 */
#include "app/content/PhaseEntry.h"
#include "run/pursuers/NpcCollection.h"
#include "world/GeneratorTest.h"
#include "world/WorldPhases.h"

namespace qv {

using testing::ElementsAre;
using testing::HasSubstr;

class GroundChain : public GeneratorTest {
protected:
    // Appends the blocks directly, past the weighted draw, so a test fixes both the block that the
    // next draw follows and the height reached so far.
    void lay(std::initializer_list<int> ids, int times = 1) {
        for (int i = 0; i < times; ++i) {
            for (const int id : ids) {
                ground().createElement(id);
            }
        }
    }
    // A reach of 0 still lays the next piece, whereas -1 lays nothing. The piece can be more than
    // one block, such as cliff 22 with its 23.
    std::vector<std::string> next() { return idsOf(ground().getMore(0)); }
};

TEST_F(GroundChain, DrawsByTruncatedRunningSums) {
    bootBare();
    const auto drawnAfterFlat = [this](double lot) {
        lay({1});
        host.random.fixed = lot;
        return next().front();
    };
    ground().modifyPPfor(2, 5.9);
    // The plain block weighs 100, and 100 + 5.9 is cut to 105, so 99.5 still falls to block 1 and
    // 100.5 to block 2.
    EXPECT_EQ(drawnAfterFlat(99.5 / 105), "1");
    EXPECT_EQ(drawnAfterFlat(100.5 / 105), "2");

    // The weights 30, 1.5, 1.5, 1.5, 1.5, 0.3, 0.3 and 0.3 add up to 34, not to 36.9.
    ground().modifyAllPPsBy(0.3);
    // The sum is cut after each addition: 30, 31, 32, 33, 34, after which the three 0.3 add
    // nothing. 0.999 × 34 is 33.97, which lies in the last step of 1.5. Out of 36.9 it would be
    // 36.86 and fall to the very last block.
    EXPECT_EQ(drawnAfterFlat(0.999), "22");
    ground().modifyAllPPsBy(0);
    EXPECT_EQ(drawnAfterFlat(0), "26");
    EXPECT_TRUE(ground().getMore(-1).empty());
}

TEST_F(GroundChain, SteersBackOnlyOnceTheGroundHasDriftedFiveScreensAway) {
    bootBare();
    host.random.fixed = 0;
    // Each round goes 506 down: 15 rounds stay within 5 × 1536, the 16th leaves it.
    lay({22, 23, 1}, 15);
    // 15 × 506 is 7590, within the 7680 of five screens; one round more makes 8096. An ordinary
    // draw of nought gives the plain block, so the 21 comes from the steering.
    EXPECT_THAT(next(), ElementsAre("1"));
    lay({22, 23, 1});
    EXPECT_THAT(next(), ElementsAre("21"));
}

TEST_F(GroundChain, SteersBackByTheRealChangeOfHeight) {
    bootBare();
    lay({26}, 50);
    EXPECT_THAT(next(), ElementsAre("1")) << "hillocks end as high as they start";
    lay({22, 23, 1}, 16);
    EXPECT_THAT(next(), ElementsAre("21"));
    // These 32 rounds first have to undo the 16 downward ones before the ground can drift as far
    // the other way. The steering then lays cliff 22 although the ban is on.
    lay({11, 12, 1}, 32);
    ground().dontAllowFallBlocksForNumSegments = 5;
    EXPECT_THAT(next(), ElementsAre("22", "23"));
    lay({11, 12});
    EXPECT_THAT(next(), ElementsAre("2"));
}

TEST_F(GroundChain, AvoidsCliffsUnderTheBanUnlessNothingElseCanFollow) {
    bootBare();
    ground().modifyPPfor(22, 300);
    ground().dontAllowFallBlocksForNumSegments = 30;
    // A reach of 29 × 506 takes 30 blocks, and the ban drops by one with each, so it ends at 0.
    // The cliff weighs 300 against 100, so thirty plain blocks in a row would hardly come by
    // chance.
    EXPECT_THAT(idsOf(ground().getMore(29 * 506)), testing::Each("1"));
    EXPECT_EQ(ground().dontAllowFallBlocksForNumSegments, 0);

    lay({22});
    ground().dontAllowFallBlocksForNumSegments = 5;
    EXPECT_THAT(next(), ElementsAre("23"));
}

TEST_F(GroundChain, UnderTheBanACliffIsDrawnAgainAHundredTimesAtMost) {
    bootBare();
    ground().modifyPPfor(22, 300);
    // At a density of 0 no module comes, but its draw is still taken, hence the one extra number
    // at the front of the script.
    ground().modules->setDensity(0);
    // After the draw for a module, a draw of a half gives the heavy cliff, one of nought the
    // plain block.
    for (const auto& [cliffs, laid] : {std::pair{100, "1"}, {101, "22"}}) {
        // One draw and a hundred repeats make 101 tries. After 100 cliffs the last try gets the
        // nought and lays the plain block; after 101 the cliff stays in spite of the ban.
        ground().dontAllowFallBlocksForNumSegments = 5;
        host.random.script.assign(cliffs + 1, 0.5);
        host.random.script.push_back(0);
        EXPECT_EQ(idsOf(ground().getMore(1)).front(), laid) << cliffs;
        host.random.script.clear();
        lay({1});
    }
}

TEST_F(GroundChain, TheSurfaceThatItReportsIsTheOneThatCarriesTheHero) {
    bootBare();
    for (const int id : {1, 2, 4, 10, 21, 15, 13, 25, 26}) {
        BlockGroundElement& block = *ground().createElement(id);
        for (const double x : {block.x + 120, block.x + 400}) {
            const double surface = ground().getGroundLevelForX(x, true);
            EXPECT_EQ(ground().shadowAlphaAtLastCalledX, 1);
            // The foot starts 24 too deep and a check takes off about half of what is left, so
            // eight of them leave some 0.1, well within the tolerance of 5.
            putFootAt({x, surface + 24});
            ASSERT_TRUE(block.simpleCheck(hero()));
            for (int step = 0; step < 8; ++step) {
                block.deepCheck(hero());
            }
            const Point foot = hero().downPoints.front();
            EXPECT_NEAR(foot.y, ground().getGroundLevelForX(foot.x, false), 5) << id;
        }
    }
    EXPECT_TRUE(std::isnan(ground().getGroundLevelForX(1e9, true)));
    EXPECT_EQ(ground().shadowAlphaAtLastCalledX, 0);
}

TEST_F(GroundChain, OnePushTakesAwayHalfOfTheOverlap) {
    bootBare();
    BlockGroundElement& flat = *ground().createElement(1);
    putFootAt({flat.x + 200, flat.y + 80});
    // A single foot is kept, since others could add pushes of their own. The surface here lies 58
    // below the block's y, so the overlap is 22 and half of it lifts the foot from 80 to 69.
    hero().downOffsets.resize(1);
    hero().downPoints.resize(1);
    hero().vy = 20;
    flat.deepCheck(hero());
    EXPECT_EQ(hero().downPoints.front().y, flat.y + 69);
    EXPECT_EQ(hero().vy, hero().startvy);
}

TEST_F(GroundChain, AHeadInTheEarthIsPushedDownTowardsItsUnderside) {
    bootBare();
    BlockGroundElement& flat = *ground().createElement(1);
    // Only the head reaches the block.
    hero().downOffsets = hero().rightOffsets = {{-1000, 0}};
    // In the open air, then on mask rows 100 and 250 of 255.
    for (const auto& [depth, push] : {std::pair{20, 0}, {200, 155}, {500, 5}}) {
        // A mask row covers two pixels, and the push is what is missing to row 255: depth 200 is
        // row 100 and gives 155, depth 500 is row 250 and gives 5.
        hero().x = flat.x;
        hero().y = flat.y + depth - hero().upOffsets.front().y;
        hero().updateCollisionPoints();
        hero().fsm->currentState = FSM::JUMPING;
        flat.deepCheck(hero());
        EXPECT_EQ(hero().upPoints.front().y, flat.y + depth + push);
        EXPECT_EQ(hero().fsm->is(FSM::JUMPING), push == 0) << depth;
    }
}

TEST_F(GroundChain, APhaseLastsItsLengthPlusTheWholeAdditionPlusOne) {
    patchWorld(R"({"modules": []})");
    boot(veteran());
    gsc().worldPhases->init();
    for (int block = 0; block < 16; ++block) {
        ASSERT_EQ(gsc().worldPhases->currentPhase()->id, "normal") << block;
        // The same last block is passed each time, as the phase counts calls and not new ground.
        // The sixteenth call ends it.
        gsc().worldPhases->process(*ground().blocks.back());
    }
    EXPECT_EQ(gsc().worldPhases->currentPhase()->id, "flatAndEasy");
}

TEST_F(GroundChain, APhaseHandsItsBushChanceToThePursuers) {
    patchEntry(host, "worldPhases.json", "phases", "normal",
               R"({"density": {"npcBush": 0.7, "npcRun": 0.3}})");
    boot(veteran());
    gsc().worldPhases->init();
    // A draw of a half hides a fox at the phase's bush chance, not at its running one.
    host.random.fixed = 0.5;
    EXPECT_TRUE(gsc().npcs->createNpcInBush(hero().x + 3000, hero().y, 0, 0));
}

TEST_F(GroundChain, ContentThatDoesNotResolveIsLoggedAndTheGroundGoesOn) {
    patchContent(host, "worldPhases.json", R"({"settings": {"defaultPhase": "a"}, "phases": [
        {"id": "a", "length": 1, "nextPhase": [{"id": "lost", "probPwr": 9}, {"id": "b", "probPwr": 1}]},
        {"id": "b", "length": 1, "types": {"blocks": {"list": {"77": 1}}}},
        {"id": "a", "length": 2}]})");
    patchWorld(R"({"startBlockId": 99, "modules": [{"id": "noModule"}],
        "blocksDistrubution": [{"id": 98}], "platforms": [{"id": "noPlatform"}],
        "collectables": [{"id": "noItem"}], "collectableSeries": [{"seriesId": "noSerie"}],
        "airCollsSeries": [{"seriesId": "noAirSerie"}]})");
    boot(veteran());
    EXPECT_GE(ground().getMore(50 * 506).size(), 51U);
    // The phase "lost" outweighs "b" by 9 to 1 but does not resolve, so "b" follows. It names no
    // next phase itself and therefore stays.
    EXPECT_EQ(gsc().worldPhases->currentPhase()->id, "b");

    const std::vector<std::string> logged = takeErrors();
    for (const char* culprit :
         {"'lost'", "nextPhase property. b", "duplicated in content: a", "77", "98", "99",
          "noModule", "noPlatform", "noItem", "noSerie", "noAirSerie"}) {
        EXPECT_THAT(logged, testing::Contains(HasSubstr(culprit)));
    }
}

TEST_F(GroundChain, BlocksWithoutTheirBitmapAreLoggedAndTheGroundGoesOn) {
    // 99 is no ground block at all; 13 borrows the bitmap of 2, which this world does not load.
    patchContent(host, "collision.json", R"({"99": "media/textures/collision/1.png"})");
    patchWorld(R"({"blocks": [1, 13, 24, 25, 26, 99], "blocksDistrubution": []})");
    boot(veteran());
    EXPECT_GE(ground().getMore(20 * 506).size(), 21U);
    advance(3000);

    const std::vector<std::string> logged = takeErrors();
    for (const char* culprit : {"99", "13"}) {
        EXPECT_THAT(logged, testing::Contains(HasSubstr(culprit)));
    }
}

TEST_F(GroundChain, ShadowRowsThatDoNotResolveAreLoggedAndTheirBlocksHaveNoSurface) {
    patchContent(host, "assets.json",
                 R"({"groundShadows": [{"groundId": 24, "shadowData": [1, 2, 3]},
                                       {"groundId": 77, "shadowData": [1, 2]}]})");
    boot(veteran());
    const BlockGroundElement& block = *ground().getMore(20 * 506).back();
    EXPECT_TRUE(std::isnan(ground().getGroundLevelForX(block.x + 100, false)));
    startRun();
    advance(3000);

    const std::vector<std::string> logged = takeErrors();
    for (const char* culprit :
         {"Corrupted shadow data of ground block: 24", "Corrupted shadow data of ground block: 77",
          "Missing shadow data of ground block: 1"}) {
        EXPECT_THAT(logged, testing::Contains(HasSubstr(culprit)));
    }
}

} // namespace qv
