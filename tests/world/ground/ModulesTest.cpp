/*
 * Checks the prebuilt modules, which are chains of blocks laid as one piece together with their
 * pictures, items, obstacles and platforms. Most tests boot a world with small modules of their
 * own, lay one by its id or let the ground draw it, and then read the returned chain, the lists of
 * what was just generated and the log. The random draw is fixed wherever it decides which module
 * comes or which of its items are left out.
 */
#include "app/content/ModuleEntry.h"
#include "world/GeneratorTest.h"

namespace qv {

using testing::ElementsAre;
using testing::HasSubstr;

class PrebuiltModules : public GeneratorTest {
protected:
    Modules& modules() { return *ground().modules; }
    // Lays the module behind the last block. The list of new items is emptied first, so that
    // afterwards it holds this module's items alone.
    const Modules::Chain* put(std::string_view id) {
        items().justGenerated.clear();
        return modules().putModuleByName(id, *ground().blocks.back());
    }
    void bootWith(const std::string& assets) {
        patchContent(host, "modules.json",
                     R"({"modules": [{"id": "m", "firstBlockId": 1, "assets": )" + assets + "}]}");
        bootBare(10, R"({"modules": [{"id": "m"}]})");
    }
    // y grows downwards, so the result is positive above the ground. Where there is no ground it
    // is NaN, which fails any "greater than" check.
    double heightOf(const Element& element) {
        return ground().getGroundLevelForX(element.x, false) - element.y;
    }
};

TEST_F(PrebuiltModules, EveryShippedOneChainsAndKeepsItsItemsAboveItsOwnGround) {
    bootBare(50);
    // A draw of a half leaves out none of a module's items; a draw close to 1 would, and would
    // hide them from the height check.
    host.random.fixed = 0.5;
    // If the world listed fewer modules than the content holds, some could not be laid by id here.
    ASSERT_EQ(world().modules.size(), c().cnt->cntModules->array.size());
    for (const ModuleEntry& module : c().cnt->cntModules->array) {
        SCOPED_TRACE(module.id);
        const Modules::Chain* laid = put(module.id);
        ASSERT_NE(laid, nullptr);
        const Modules::Chain& blocks = *laid;
        EXPECT_EQ(blocks.front()->entity.id, module.firstBlockId);
        EXPECT_GT(blocks.back()->endX, 0);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_TRUE(i == 0 || blocks[i - 1]->connectsTo(blocks[i]->entity.id));
            EXPECT_FALSE(blocks[i]->entity.npcAction);
        }
        const double leastHeight = module.id.starts_with("tutorial") ? 230 : 60;
        for (const CollectableElement* placed : items().justGenerated) {
            EXPECT_GT(heightOf(*placed), leastHeight) << placed->x - blocks.front()->x;
        }
    }
}

TEST_F(PrebuiltModules, PlacesWhatResolvesAndLogsTheRest) {
    bootWith(R"([{"t": 0, "id": 1}, {"t": 0, "id": 55}, {"t": 1, "id": "noPicture"},
        {"t": 2, "id": "Exp", "x": 10, "y": -20}, {"t": 2, "id": "noItem"}, {"t": 2, "id": "Moneta"},
        {"t": 3, "id": "Beczka", "sX": 0.8, "sY": 1.2}, {"t": 3, "id": "noObstacle"},
        {"t": 4, "id": "noPlatform"}, {"t": 2.5, "id": "Moneta"}, {"t": 5, "id": "enemy"}])");
    // Read before the module is laid, because laying it moves the end of the ground. The items' x
    // and y count from this point.
    const Point origin = ground().blocks.back()->endPoint();
    host.random.fixed = 0.5;
    EXPECT_TRUE(put("m")->front()->generatedFromModules);
    ASSERT_THAT(idsOf(items().justGenerated), ElementsAre("Exp", "Moneta"));
    EXPECT_EQ(items().justGenerated[0]->x, origin.x + 10);
    EXPECT_EQ(items().justGenerated[0]->y, origin.y - 20);
    EXPECT_EQ(gsc().obstacles->justGenerated.back()->scale, 1.2);
    EXPECT_EQ(filler().releaseSlotsObstacles, 5);
    EXPECT_EQ(filler().releaseSlotsCollectables, 2);
    // The log follows the order of laying, not that of the list: the picture is reported before
    // block 55, which stands ahead of it. The unknown type 2.5 is reported, whereas type 5 passes
    // without a word.
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("noPicture"), HasSubstr("55"), HasSubstr("noItem"),
                            HasSubstr("noObstacle"), HasSubstr("noPlatform"), HasSubstr("m 2.5")));

    host.random.fixed = 0.99;
    put("m");
    EXPECT_THAT(idsOf(items().justGenerated), ElementsAre("Moneta"));
    takeErrors();
}

TEST_F(PrebuiltModules, OneInFiftyLeavesOutItsStarsItsFoodOrItsCoins) {
    bootWith(R"([{"t": 0, "id": 1}, {"t": 2, "id": "Exp"}, {"t": 2, "id": "Moneta"},
        {"t": 2, "id": "Jablko"}, {"t": 2, "id": "Gruszka"}])");
    // The four draws lie in neighbouring fiftieths from the top: 0.98 to 1 drops the stars, the
    // next one the food, the next the coins, and 0.93 drops nothing.
    for (const auto& [draw, placed] :
         {std::pair{0.99, std::vector<std::string>{"Moneta", "Jablko", "Gruszka"}},
          {0.97, {"Exp", "Moneta"}},
          {0.95, {"Exp", "Jablko", "Gruszka"}},
          {0.93, {"Exp", "Moneta", "Jablko", "Gruszka"}}}) {
        host.random.fixed = draw;
        put("m");
        EXPECT_EQ(idsOf(items().justGenerated), placed) << draw;
        items().init();
        ground().init();
    }
}

TEST_F(PrebuiltModules, OneThatIsStillOnTheSceneGivesWayToSingleBlocks) {
    bootWith(R"([{"t": 0, "id": 1}, {"t": 0, "id": 24}])");
    modules().setDensity(1);
    // At a density of 1 the module is wanted at every turn. It fills the first two places, and as
    // it is still there, plain blocks fill the other two.
    EXPECT_THAT(idsOf(ground().getMore(3 * 506)), ElementsAre("1", "24", "1", "1"));
}

TEST_F(PrebuiltModules, OneIsDrawnAgainUntilTwentyFiveBlocksHavePassedSinceItCame) {
    patchContent(host, "modules.json", R"({"modules": [
        {"id": "a", "firstBlockId": 1, "assets": [{"t": 0, "id": 1}]},
        {"id": "b", "firstBlockId": 1, "assets": [{"t": 0, "id": 1}]}]})");
    host.random.fixed = 0.5;
    // The first draw gives "a", whose picture is still on the scene: unless it is recent and so
    // drawn again (as "b"), it is declined.
    for (const auto& [placedAt, drawnAt, redrawn] :
         {std::tuple{30, 54, true}, {30, 55, false}, {0, 1, false}}) {
        bootBare(10, R"({"modules": [{"id": "a", "probPwr": 1}, {"id": "b", "probPwr": 1}]})");
        // The block count is set by hand instead of laying that many blocks. From 30 to 54 is 24
        // blocks, still recent; to 55 is 25, no longer so. A module laid at 0 does not count as
        // recent even one block later.
        ground().currIdx = placedAt;
        put("a");
        ground().currIdx = drawnAt;
        // With equal weights 0.25 gives "a" and 0.75 gives "b". The second number is needed only
        // if the first draw is rejected as recent.
        host.random.script = {0.25, 0.75};
        const Modules::Chain* laid = modules().putRandomModule(*ground().blocks.back());
        EXPECT_EQ(laid != nullptr, redrawn) << placedAt << " then " << drawnAt;
    }
}

TEST_F(PrebuiltModules, AFirstRunGetsGroundEvenWithoutTheTutorialsModules) {
    patchWorld(R"({"modules": [{"id": "tutorial11", "probPwr": 0}]})");
    boot();
    EXPECT_GE(ground().getMore(3 * 506).size(), 4U);
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("tutorial11")));
}

TEST_F(PrebuiltModules, ALongTutorialDoesNotPileUpPictures) {
    boot();
    const auto picturesAfter = [this](int screens) {
        for (int i = 0; i < screens * 5; ++i) {
            scroll(500);
        }
        return ec().worldView->ground->middleLayer->children().size();
    };
    const std::size_t early = picturesAfter(5);
    // Ten times as many scrolls again may add two pictures at most, so those left behind have to
    // be taken off the layer.
    EXPECT_LE(picturesAfter(50), early + 2);
}

} // namespace qv
