#include "app/content/ContentLevelUp.h"
#include "app/content/PhaseEntry.h"
#include "world/GeneratorTest.h"
#include "world/WorldPhases.h"

#include <set>

namespace qv {

class EndlessWorld : public GeneratorTest, public testing::WithParamInterface<int> {
protected:
    static constexpr double METRES = 5000;
    /// The threshold, and what a module or a cliff may add before the ground is steered back.
    static constexpr double HEIGHT_BAND = 7680 + 3500;

    void checkNewBlocks() {
        const Blocks::Chain& chain = ground().blocks;
        checked_ = std::max(checked_, ground().currIdx + 1);
        for (; checked_ - ground().currIdx < std::ssize(chain); ++checked_) {
            const BlockGroundElement& before = *chain[checked_ - ground().currIdx - 1];
            const BlockGroundElement& block = *chain[checked_ - ground().currIdx];
            ASSERT_TRUE(before.connectsTo(block.entity.id)) << before.cntId << ", " << block.cntId;
            ASSERT_LT(std::abs(block.y - world().startGroundY), HEIGHT_BAND);
            if (before.endX > 0) {
                ASSERT_NEAR(ground().getGroundLevelForX(block.x - 4, false),
                            ground().getGroundLevelForX(block.x + 8, false), 8)
                    << before.cntId << ", " << block.cntId;
            }
            blockIds.insert(block.entity.id);
        }
    }

    void checkItems() {
        for (const CollectableElement* placed : items().active()) {
            ASSERT_NE(placed->view, nullptr);
            ASSERT_FALSE(placed->y > ground().getGroundLevelForX(placed->x, false))
                << placed->cntId << " is buried";
            itemIds.insert(placed->cntId);
        }
        for (const ObstacleElement* placed : gsc().obstacles->obstaclesActive()) {
            obstacleIds.insert(placed->cntId);
        }
    }

    std::set<int> blockIds;
    std::set<std::string> itemIds;
    std::set<std::string> obstacleIds;

private:
    /// The next block to check, counted from the first of the run.
    int checked_ = 0;
};

TEST_P(EndlessWorld, StaysConnectedAndInItsBandWithOnlyWhatTheLevelAllows) {
    host.random.reseed(GetParam());
    boot(veteran(GetParam()));
    std::set<std::string> phases;
    for (double x = 0; x < METRES * 333 && !HasFatalFailure(); x += 500) {
        checkNewBlocks();
        checkItems();
        phases.insert(gsc().worldPhases->currentPhase()->id);
        scroll(500);
    }

    const LevelEntry& level = c().cnt->cntLevelUp->level(GetParam());
    EXPECT_THAT(itemIds, testing::UnorderedElementsAreArray(level.collectables));
    EXPECT_THAT(obstacleIds, testing::IsSubsetOf(level.obstacles));
    EXPECT_EQ(blockIds.size(), world().blocks.size());
    // Three are reached only through `manyFalls`, and even a long run may miss them.
    EXPECT_GE(phases.size(), 7U);
    EXPECT_LT(ground().blocks.size(), 40U);
    EXPECT_LT(items().active().size(), 200U);
}

class BigObstacles : public GeneratorTest {
protected:
    bool isOnPlainGround(double x) {
        for (const BlockGroundElement* block : ground().blocks) {
            if (block->x <= x && x < block->x + block->endX) {
                return !block->generatedFromModules;
            }
        }
        return false;
    }
};

// A branch needs five free slots before it and mud four, which a phase that tries most of its slots
// never leaves: such a phase may weigh them as it likes and still lay none.
TEST_F(BigObstacles, ThePhasesThatAskForThemLayThemOnPlainGround) {
    constexpr int PLAIN_BLOCKS = 1500;
    const struct {
        const char* phase;
        const char* obstacle;
        std::size_t fewest;
    } cases[] = {{"hardcore3", "Konar", 15}, {"flatAndHard", "Bloto", 15}};
    for (const auto& [phase, obstacle, fewest] : cases) {
        SCOPED_TRACE(phase);
        patchContent(host, "worldPhases.json",
                     R"({"settings": {"defaultPhase": ")" + std::string(phase) + R"("}})");
        patchEntry(host, "worldPhases.json", "phases", phase, R"({"length": 1000000})");
        boot(veteran(30));
        int plainBlocks = 0;
        // Models are pooled, so a placed one is known by its place.
        std::set<std::pair<double, double>> laid;
        for (int next = world().startBlockCount; plainBlocks < PLAIN_BLOCKS; scroll(500)) {
            for (next = std::max(next, ground().currIdx);
                 next - ground().currIdx < std::ssize(ground().blocks); ++next) {
                plainBlocks += !ground().blocks[next - ground().currIdx]->generatedFromModules;
            }
            for (const ObstacleElement* placed : gsc().obstacles->obstaclesActive()) {
                if (placed->cntId == obstacle && isOnPlainGround(placed->x)) {
                    laid.emplace(placed->x, placed->y);
                }
            }
        }
        EXPECT_GE(laid.size(), fewest);
    }
}

INSTANTIATE_TEST_SUITE_P(AtLevel, EndlessWorld, testing::Values(1, 10, 30, 50),
                         testing::PrintToStringParamName());

} // namespace qv
