#include "app/content/Content.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"

namespace qv {
namespace {

struct FaultyContent {
    const char* name;
    const char* file;
    const char* patch;
    const char* complaint;
};

class ContentReaders : public GameTest, public testing::WithParamInterface<FaultyContent> {};

TEST_P(ContentReaders, RefusedEntryIsNamedOnceAndLoadingGoesOn) {
    patchContent(host, GetParam().file, GetParam().patch);
    launch();
    Timers& timers = driver().runtime().timers;
    // Only as far as the content: the world could not be built from what is left of it.
    while (!app().context() || !c().i18n) {
        ASSERT_TRUE(timers.nextDeadline()) << testing::PrintToString(errors());
        host.clock.advance(1);
        timers.fireDue();
    }
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::EndsWith(GetParam().complaint)));
}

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
    {"UnknownAction", "obstacles.json",
     R"({"actions": [{"id": "ice", "defaultValues": {"time": 1, "hitStrength": 1}}]})",
     "ice ', defined in obstacles->actions is not supported action type!"},
    {"DoubledMission", "missions.json",
     R"({"missions": [{"id": 7, "type": "Jump"}, {"id": 7, "type": "RunFor"}]})",
     "doubled in content: 7"},
};

INSTANTIATE_TEST_SUITE_P(, ContentReaders, testing::ValuesIn(FAULTY_CONTENT),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace qv
