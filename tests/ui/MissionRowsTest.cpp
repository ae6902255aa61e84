#include "app/assets/Assets.h"
#include "app/content/Content.h"
#include "app/content/ContentMissions.h"
#include "engine/EngineContext.h"
#include "platform/text/TextField.h"
#include "run/GameStateContext.h"
#include "ui/KitTest.h"
#include "ui/UiTexturesEnum.h"
#include "ui/missions/ActiveMissionComponent.h"
#include "ui/missions/FinishedMissionComponent.h"
#include "world/missions/BaseMissionCountable.h"
#include "world/missions/Missions.h"

namespace qv {
namespace {

class MissionRows : public KitTest {
protected:
    struct Counted final : BaseMissionCountable {
        using BaseMissionCountable::BaseMissionCountable;
        void doAction(const MissionPayload& /*payload*/) override {}
    };

    bool showsOnPanel(const char* texture) {
        return !shownWithTexture(*panel, c().assets->getScaledTexture(texture)).empty();
    }
};

TEST_F(MissionRows, AnActiveRowCountsDownThenTicksAndSurvivesAnUnknownIcon) {
    MissionEntry entry;
    entry.count = 8;
    entry.description = "Hop %0 times";
    entry.asset = "NO_SUCH_ICON";
    Counted mission({c(), ec(), gsc(), entry, MissionTypes::PLAY_GAME});
    const auto row = panel->add<ActiveMissionComponent>(c());
    const struct {
        int count;
        bool done;
        const char* text;
    } states[] = {
        {8, true, "HOP 8 TIMES"}, {0, false, "HOP 8 TIMES"}, {3, false, "HOP 8 TIMES (5 TO GO)"}};
    for (const auto& state : states) {
        mission.count = state.count;
        mission.done = state.done;
        row->fillWithMission(&mission);
        EXPECT_THAT(shownTexts(*row), testing::ElementsAre(state.text));
        EXPECT_EQ(showsOnPanel(UiTexturesEnum::COMPLETE_TICK), state.done);
        EXPECT_TRUE(showsOnPanel(UiTexturesEnum::MISSION_ICO_BLANK));
    }
    row->fillWithMission(nullptr);
    EXPECT_THAT(shownTexts(*row), testing::IsEmpty());
    EXPECT_FALSE(showsOnPanel(UiTexturesEnum::MISSION_ICO_BLANK));
}

TEST_F(MissionRows, EveryMissionOfTheGameHasAnIconAndAReadableText) {
    const std::shared_ptr<MissionRow> rows[] = {panel->add<ActiveMissionComponent>(c()),
                                                panel->add<FinishedMissionComponent>(c())};
    for (const MissionEntry* entry : c().cnt->cntMission->missions) {
        SCOPED_TRACE(entry->description);
        EXPECT_NE(UiTexturesEnum::byName(entry->asset), nullptr);
        Counted mission({c(), ec(), gsc(), *entry, MissionTypes::PLAY_GAME});
        mission.count = 1;
        for (const auto& row : rows) {
            row->fillWithMission(&mission);
            const TextField& text = *nodesOfType<TextField>(*row).at(0);
            EXPECT_LE(text.textBounds().height, text.height());
            EXPECT_GE(text.fontSize(), 45);
        }
    }
}

TEST_F(MissionRows, NoTextOfTheGameRunsUnderTheTick) {
    const auto row = panel->add<ActiveMissionComponent>(c());
    for (const MissionEntry* entry : c().cnt->cntMission->missions) {
        SCOPED_TRACE(entry->description);
        Counted mission({c(), ec(), gsc(), *entry, MissionTypes::PLAY_GAME});
        // The longest text the row can show, with what is left to do, and then the tick.
        mission.count = 1;
        row->fillWithMission(&mission);
        mission.done = true;
        const TextField& text = *nodesOfType<TextField>(*row).at(0);
        const double textEnd = text.x() + text.textBounds().right();
        row->fillWithMission(&mission);
        const auto ticks =
            shownWithTexture(*panel, c().assets->getScaledTexture(UiTexturesEnum::COMPLETE_TICK));
        ASSERT_EQ(ticks.size(), 1U);
        EXPECT_LT(textEnd, ticks[0]->boundsIn(row.get()).left());
    }
}

TEST_F(MissionRows, TheStampLandsAfterItsDropAndShakesSevenTimesBeforeItIsDone) {
    const auto row = panel->add<FinishedMissionComponent>(c());
    const Millis start = host.clock.millis();
    Millis done = 0;
    row->completeAnimation([&] { done = host.clock.millis() - start; });
    const int thuds = host.audio.timesPlayed("UiMissionDone");
    Millis landed = 0;
    while (done == 0 && host.clock.millis() - start < 2000) {
        driver().advanceFrames();
        if (landed == 0 && host.audio.timesPlayed("UiMissionDone") > thuds) {
            landed = host.clock.millis() - start;
        }
    }
    // It drops from 0.32 s to 0.57 s, and shakes at most once each 20 ms, one frame in two.
    EXPECT_NEAR(static_cast<double>(landed), 570, 17);
    EXPECT_NEAR(static_cast<double>(done - landed), 7 * 1000.0 / 30, 17);
}

TEST_F(MissionRows, TheStampCallsBackOnceAndGoesWithTheNextFill) {
    const auto row = panel->add<FinishedMissionComponent>(c());
    int calls = 0;
    row->completeAnimation([&] { ++calls; });
    advance(600);
    EXPECT_EQ(calls, 0);
    advance(2000);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(shownTexts(*row), testing::Contains("COMPLETED!"));
    row->fillWithMission(nullptr);
    EXPECT_THAT(shownTexts(*row), testing::IsEmpty());
}

} // namespace

} // namespace qv
