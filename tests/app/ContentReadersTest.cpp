/*
 * Feeds damaged or reduced content to the game and checks that a bad entry is named in the error
 * log while the rest stays usable. Each test patches a JSON file first and launches afterwards, as
 * content is read during the launch. Most go only as far as the loaded content, while the test of
 * a level's ids boots fully and starts a run. The table near the end holds one fault per row and
 * drives a single parameterised test.
 */
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/DefaultValues.h"
#include "run/GameStateContext.h"
#include "run/pursuers/NpcCollection.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "world/obstacles/Obstacles.h"

namespace qv {
namespace {

// One row of the table: the test's name, the content file to patch, the patch, and the end of the
// one error expected from it.
struct FaultyContent {
    const char* name;
    const char* file;
    const char* patch;
    // Matched against the end of the message only, so the text may begin in the middle of a
    // sentence.
    const char* complaint;
};

/// Starts the game only as far as the content: the world could not be built from what a patch
/// leaves of it.
class PatchedContent : public GameTest {
protected:
    void launchToContent() {
        launch();
        Timers& timers = driver().runtime().timers;
        // Moves the clock by 1 ms at a time and fires what is due, so the loop ends as soon as the
        // texts are there, before the world is built.
        while (!app().context() || !c().i18n) {
            // Without a pending timer nothing could move the loading on and the loop would never
            // end. The assertion leaves only this method, so a test carries on after it with the
            // failure recorded.
            ASSERT_TRUE(timers.nextDeadline()) << testing::PrintToString(errors());
            host.clock.advance(1);
            timers.fireDue();
        }
    }
};

// Joins the launch helper with a table row as the test's parameter.
class ContentReaders : public PatchedContent, public testing::WithParamInterface<FaultyContent> {};

TEST_P(ContentReaders, RefusedEntryIsNamedOnceAndLoadingGoesOn) {
    patchContent(host, GetParam().file, GetParam().patch);
    launchToContent();
    // Exactly one error is allowed, so a fault reported twice, or one that drags further errors
    // along, fails the test too.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::EndsWith(GetParam().complaint)));
}

TEST_F(PatchedContent, AnEntryThatCannotBeReadLeavesTheRestOfItsList) {
    // The coin has no "value" and is refused, while the entry after it is complete.
    patchContent(host, "collectables.json", R"({"collectables": [
        {"id": "Moneta", "type": "coin", "rarity": 1},
        {"id": "Exp", "type": "exp", "value": 1, "rarity": 1}]})");
    launchToContent();
    const auto& items = *c().cnt->cntCollectables;
    EXPECT_EQ(items.getById("Moneta"), nullptr);
    ASSERT_NE(items.getById("Exp"), nullptr);
    // The patch replaces the whole list, and the refused entry leaves no gap in the array.
    EXPECT_EQ(items.array.size(), 1);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Obj.id: Moneta")));
}

TEST_F(PatchedContent, ARunNamesEachIdOfItsLevelThatResolvesToNothingAndPlaysWithTheRest) {
    // In each list a name that exists comes with one that doesn't. "Phantom" stands before
    // "Skrzynia" and "nobody" before "dzieciak", so reading has to go on past the bad name.
    patchContent(host, "levelUp.json", R"({"1": {"collectables": ["Moneta", "Ghost"],
        "obstacles": ["Phantom", "Skrzynia"], "enemies": ["baba", "nobody", "dzieciak"]}})");
    boot(veteran(1));
    startRun();
    // The order in which the three kinds are reported isn't part of the check.
    EXPECT_THAT(takeErrors(), testing::UnorderedElementsAre(
                                  "No collectable with given id in levelUp: Ghost . LevelId: 1",
                                  "No obstacle with given id in levelUp: Phantom . LevelId: 1",
                                  "No pursuer with given id in levelUp: nobody . LevelId: 1"));
    // One usable obstacle is left, and it is enough for a request for any obstacle to succeed.
    EXPECT_NE(gsc().obstacles->putAnyObstacleAtPoint(0, 0, 0, 1), nullptr);
    EXPECT_THAT(gsc().npcs->hiddenNpcs, testing::Contains(testing::Pointee(
                                            testing::Field(&NpcState::baseId, NpcState::BOY_ID))));
}

// Without its hero no run could be made, so the start goes no further than the content.
TEST_F(PatchedContent, AStartingHeroThatTheHeroFileLacksIsNamedAndStopsTheStart) {
    patchContent(host, "hero.json", R"({"1": null})");
    launch();
    // Waits a fixed time, because the helper above runs until the texts are loaded, and here that
    // point is never reached.
    advance(500);
    EXPECT_EQ(c().i18n, nullptr);
    EXPECT_THAT(takeErrors(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr(R"(content/worlds.json: /1/heroStartId names "1", which )"),
                    testing::EndsWith("content/hero.json lacks"))));
}

TEST_F(PatchedContent, ASurfaceLineIsReadOnlyWhereItHasValues) {
    // The line is made of pairs of height and alpha, each covering two units of x. Block 1 has two
    // pairs and so covers x from 0 to 3, block 2 ends in the middle of a pair, and block 99 is
    // refused although its count is even.
    patchContent(host, "assets.json", R"({"groundShadows": [
        {"groundId": 1, "shadowData": [10, 1, 12, 0]},
        {"groundId": 2, "shadowData": [10, 1, 12]}, {"groundId": 99, "shadowData": [10, 1]}]})");
    launchToContent();
    const ContentAssets& assets = *c().cnt->cntAssets;
    // Tries both ends of the range. -1 is listed beside -2 because integer division by two turns
    // -1 into 0, which would pass for the first pair. Block 3 has no line in the patch.
    for (const auto& [groundId, x, readable] : {std::tuple{1, 0, true},
                                                {1, 3, true},
                                                {1, 4, false},
                                                {1, -1, false},
                                                {1, -2, false},
                                                {2, 0, false},
                                                {99, 0, false},
                                                {3, 0, false}}) {
        EXPECT_EQ(assets.hasShadowFor(groundId, x), readable) << groundId << " at " << x;
    }
    // x 3 falls into the second pair, which holds 12 and 0. An alpha of 0 is a proper value and
    // not a sign of absent data.
    EXPECT_EQ(assets.getShadowYFor(1, 3), 12);
    EXPECT_EQ(assets.getShadowAlphaFor(1, 3), 0);
    // Other blocks may be reported as well, so only these messages are required.
    EXPECT_THAT(takeErrors(), testing::IsSupersetOf({"Corrupted shadow data of ground block: 2",
                                                     "Corrupted shadow data of ground block: 99",
                                                     "Missing shadow data of ground block: 1"}));
}

TEST_F(PatchedContent, DefaultsThatMayBeLeftOutTakeTheirBuiltInValues) {
    patchContent(host, "defaultValues.json",
                 R"({"pixelToMeter": null, "i18nDir": null, "defaultLang": null, "exp": null})");
    launchToContent();
    // Leaving these keys out is allowed, so each gets its fallback and nothing is logged.
    const DefaultValues& defaults = c().defaults();
    EXPECT_EQ(defaults.pixelToMeter, 333);
    EXPECT_EQ(defaults.i18nDir, "media/i18n/");
    EXPECT_EQ(defaults.defaultLang, "en");
    EXPECT_EQ(defaults.exp, 0);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

// Where a list needs a sound entry to go on with, the row supplies one, so the fault stays the
// only error. In SuccessorsTooHeavy the weights may add up to 1000: 990 is taken, 990 + 11 = 1001
// is refused, and 990 + 10 = 1000 fits again, which makes one complaint and not two.
// DoubledElement and DoubledMission differ in the rest of their entries, so the id alone makes
// them alike.
const FaultyContent FAULTY_CONTENT[] = {
    {"ElementWithoutALayer", "worldElements.json", R"({"elements": ["LABEL", {"id": "Bare"}]})",
     "Holy crap! Obj.id: Bare"},
    {"DoubledElement", "worldElements.json",
     R"({"elements": [{"id": "A", "front": {"tex": "a", "pX": 0, "pY": 0}},
                      {"id": "A", "rear": {"tex": "b", "pX": 0, "pY": 0}}]})",
     "duplicated id! Obj.id: A"},
    {"UnknownSuccessor", "worldPhases.json",
     R"({"phases": [{"id": "a", "length": 1, "density": {},
                     "nextPhase": [{"id": "b", "probPwr": 3}, {"id": "a", "probPwr": 1}]}]})",
     "phaseId 'b' in nextPhase list of phase named with id: a"},
    {"SuccessorsTooHeavy", "worldPhases.json",
     R"({"phases": [{"id": "a", "length": 1, "density": {},
                     "nextPhase": [{"id": "a", "probPwr": 990}, {"id": "a", "probPwr": 11},
                                   {"id": "a", "probPwr": 10}]}]})",
     "'a', past 1000 in all, in nextPhase list of phase named with id: a"},
    {"UnknownAction", "obstacles.json",
     R"({"actions": [{"id": "ice", "defaultValues": {"time": 1, "hitStrength": 1}}]})",
     "ice ', defined in obstacles->actions is not supported action type!"},
    {"DoubledMission", "missions.json",
     R"({"missions": [{"id": 7, "type": "Jump"}, {"id": 7, "type": "RunFor"}]})",
     "doubled in content: 7"},
    {"CoinWithoutValue", "collectables.json",
     R"({"collectables": ["COINS", {"id": "Moneta", "type": "coin", "rarity": 1}]})",
     R"(lacks "value" Obj.id: Moneta)"},
    {"ObstacleWithoutPicture", "obstacles.json",
     R"({"obstacles": [{"id": "Odd", "runtime": {"action": "block"}}]})",
     R"(lacks "assets" Obj.id: Odd)"},
    {"MissionWithoutType", "missions.json",
     R"({"missions": [{"id": 7, "type": "Jump"}, {"id": 8}]})", R"(lacks "type" Obj.id: 8)"},
    {"ElementWithoutTexture", "worldElements.json",
     R"({"elements": [{"id": "Bare", "front": {"pX": 0, "pY": 0}}]})",
     R"(lacks "tex" Obj.id: Bare)"},
    {"PhaseWithoutLength", "worldPhases.json",
     R"({"phases": [{"id": "a", "length": 1, "nextPhase": [{"id": "a", "probPwr": 1}]},
                    {"id": "b", "nextPhase": [{"id": "a", "probPwr": 1}]}]})",
     R"(lacks "length" Obj.id: b)"},
    {"GarmentWithoutPrice", "customizations.json",
     R"({"customizations": [{"type": "hats", "title": "A", "description": "B", "asset": "c",
                             "name": "d"}]})",
     R"(lacks "cost")"},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(, ContentReaders, testing::ValuesIn(FAULTY_CONTENT),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace qv
