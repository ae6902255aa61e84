/*
 * Feeds faulty content to the loading of the world and checks two results: whether a world view
 * exists, and which errors were logged. Faults that must stop the build are set up before
 * launch(), followed by a fixed stretch of time, while the tests that need a loaded world use
 * boot(). The last test leaves the game's own content alone and gives a separate reader a small
 * file.
 */
#include "app/assets/Resources.h"
#include "app/content/ContentWorldElements.h"
#include "view/WorldViewTest.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using WorldLoading = WorldViewTest;

TEST_F(WorldLoading, NothingIsBuiltWhileAFileIsMissing) {
    host.files.hide("media/textures/collision/22.png");
    launch();
    advance(5000);
    EXPECT_EQ(ec().worldView, nullptr);
    // ElementsAre allows this one error and no other, whereas the Contains checks below tolerate
    // further lines.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("22.png")));
}

TEST_F(WorldLoading, AMissingCollisionEntryIsLogged) {
    patchContent(host, "collision.json", R"({"24": null})");
    launch();
    advance(5000);
    EXPECT_EQ(ec().worldView, nullptr);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("collision.json for ground block: 24")));
}

TEST_F(WorldLoading, AMissingAtlasFolderIsLogged) {
    patchContent(host, "worlds.json", R"({"1": {"loadScaledAssets": ["media/nowhere"]}})");
    launch();
    advance(5000);
    EXPECT_EQ(ec().worldView, nullptr);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("No texture atlas found")));
}

TEST_F(WorldLoading, APictureInNoAtlasIsNamedOnceForTheLastOfThemAndTheWorldStillLoads) {
    patchEntry(host, "worldElements.json", "elements", "Krzak1",
               R"({"front": {"tex": "nowhere_1"}})");
    patchEntry(host, "worldElements.json", "elements", "Trawa1",
               R"({"mid": {"tex": "nowhere_2"}})");
    boot();
    EXPECT_NE(ec().worldView, nullptr);
    const std::vector<std::string> logged = takeErrors();
    EXPECT_THAT(logged, Contains(HasSubstr("One of world element that is given in content in not "
                                           "defined in any atlas: nowhere_1")));
    // Two elements lack their picture, yet one line is expected: it names nowhere_1, and nowhere_2
    // gets none of its own.
    EXPECT_EQ(std::ranges::count_if(logged,
                                    [](const std::string& line) {
                                        return line.find("One of world element") !=
                                               std::string::npos;
                                    }),
              1);
    EXPECT_EQ(c().cnt->cntWorldElements->getObjectById("Krzak1")->front->atlas, "");
}

TEST_F(WorldLoading, ElementsWithoutAPictureOrWithATakenIdAreRefused) {
    boot();
    // Of the four entries, the bare string is passed over without an error, "smoke" is refused for
    // having only an animation, and the second "oak" for its repeated id.
    host.files.overlay("content/fixture.json", R"({"elements": ["TREES",
        {"id": "oak", "front": {"tex": "first"}},
        {"id": "smoke", "anim": {"id": "ognisko", "layer": "mid"}},
        {"id": "oak", "mid": {"tex": "second"}}]})");
    ContentWorldElements reader(c(), "content/fixture.json");
    reader.load([] {});
    // The checks below need the load to have finished.
    driver().settle();

    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("Obj.id: smoke"), HasSubstr("id! Obj.id: oak")));
    EXPECT_EQ(reader.elements.size(), 1U);
    // The first holder of an id wins: "second" must not replace it.
    EXPECT_EQ(reader.getObjectById("oak")->front->tex, "first");
}

} // namespace

} // namespace qv
