#include "app/content/ContentAssets.h"
#include "app/content/ContentObstacles.h"
#include "progress/MainModel.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcSecondaryState.h"
#include "view/WorldViewTest.h"
#include "view/elements/WorldElementsGenerator.h"
#include "view/layers/BlockView.h"
#include "world/obstacles/Obstacles.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenery : public WorldViewTest {
protected:
    static constexpr int FLAT = 1;
    static constexpr int BROW = 2;
    static constexpr int SLOPE = 3;
    static constexpr int CLIFF_FOOT = 23;
    static constexpr int MIRRORED_SLOPE = 14;
    static constexpr double BLOCK_X = 100'000;

    /// A world whose every slot gets this element, where it fits.
    void beginWith(const std::string& id) {
        useBareFlatWorld(host);
        patchContent(host, "worlds.json", R"({"1": {"worldElements": [{"id": ")" + id + R"("}]}})");
        boot(veteran(30));
        takeOver();
        generator().setDensity(0);
        decorate(FLAT);
        generator().setDensity(1);
    }

    WorldElementsGenerator& generator() { return *ground().worldElementsGenerator; }

    /// The images that a block of this kind gets, from the left.
    std::vector<Node*> decorate(int groundId) {
        generator().init();
        NumberGenerator draws(host.random);
        BlockView block(c(), *c().cnt->cntAssets->groundById(groundId), draws);
        block.setPosition(BLOCK_X, 0);
        generator().process(block);

        std::vector<Node*> images;
        for (const auto& layer : {ground().rearLayer, ground().middleLayer, ground().frontLayer}) {
            for (const auto& child : layer->children()) {
                if (child->x() >= BLOCK_X) {
                    images.push_back(child.get());
                }
            }
        }
        std::ranges::sort(images, {}, &Node::x);
        return images;
    }
};

TEST_F(Scenery, LargeElementsKeepApartAndAwayFromCliffs) {
    beginWith("Skala1");
    EXPECT_THAT(decorate(BROW), IsEmpty());
    EXPECT_THAT(decorate(CLIFF_FOOT), IsEmpty());
    EXPECT_THAT(decorate(FLAT), IsEmpty());
    gsc().blocks->dontAllowFallBlocksForNumSegments = 0;
    EXPECT_EQ(decorate(FLAT).size(), 1U);
    EXPECT_EQ(gsc().blocks->dontAllowFallBlocksForNumSegments, 8);
    EXPECT_THAT(decorate(FLAT), IsEmpty());
    EXPECT_EQ(decorate(FLAT).size(), 1U);
}

TEST_F(Scenery, AMirroredBlockTurnsItsSlotsRound) {
    beginWith("Trawa1");
    host.random.fixed = 0.5;
    const Node& first = *decorate(SLOPE).front();
    const Point plain{first.x() - BLOCK_X, first.y()};
    const double tilt = first.rotation();

    const Node& last = *decorate(MIRRORED_SLOPE).back();
    EXPECT_EQ(last.position(), (Point{BLOCK_X + 506 - plain.x, plain.y - 129}));
    EXPECT_GT(tilt, 0);
    EXPECT_EQ(last.rotation(), -tilt);
}

TEST_F(Scenery, TheFoxHidesInADancingBushClearOfObstacles) {
    beginWith("Krzak1");
    gsc().npcs->setChances(0, 1);
    putFootAt(BLOCK_X - 3000, 0);
    gsc().obstacles->putObstacleAtPoint(*c().cnt->cntObstacles->getById("Pulapka"), BLOCK_X + 84,
                                        56, 0, 1);
    const std::vector<Node*> bushes = decorate(FLAT);
    ASSERT_EQ(bushes.size(), 3U);
    ASSERT_EQ(gsc().npcs->activeNpcs.size(), 1U);
    const CharacterState& fox = *gsc().npcs->activeNpcs.front();
    EXPECT_NEAR(fox.x + fox.downOffsets[0].x, bushes[2]->x(), 1);
    EXPECT_EQ(bushes[0]->skewX(), 0);
    EXPECT_NE(bushes[2]->skewX(), 0);
}

TEST_F(Scenery, TheRecordIsMarkedOnceEvenWhereNothingGrows) {
    beginWith("Trawa1");
    player().statistics.setIntValue(PlayerStatsTypes::RUN_BEST_DIST, 300);
    c().engine->init();
    generator().setDensity(0);
    EXPECT_THAT(decorate(FLAT), IsEmpty());

    ec().gameState->stats.currDistance(290 * 333);
    const std::vector<Node*> marker = decorate(FLAT);
    ground().setPosition(-BLOCK_X, 500);
    EXPECT_EQ(marker.size(), 2U);
    EXPECT_THAT(shownTexts(*ground().frontLayer), ElementsAre("300M"));
    EXPECT_EQ(decorate(FLAT).size(), 1U) << "only the label, which lasts for the run";
}

} // namespace

} // namespace qv
