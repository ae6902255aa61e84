/*
 * Fills the active and the finished mission rows from hand-made missions and from the game's own
 * content, then reads back the texts, icons and ticks they show. A row shows a mission as it was
 * at the last fillWithMission, so the tests set count and stage first and fill afterwards. The
 * finished row also plays a stamp animation, which is followed frame by frame on the host's clock,
 * with sounds and random numbers taken from the host. A later fill has to undo whatever the stamp
 * left behind.
 */
#include "app/assets/Assets.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentMissions.h"
#include "app/content/ContentObjectsJson.h"
#include "engine/EngineContext.h"
#include "platform/text/TextField.h"
#include "run/GameStateContext.h"
#include "ui/KitTest.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/missions/ActiveMissionComponent.h"
#include "ui/missions/FinishedMissionComponent.h"
#include "world/missions/BaseMissionCountable.h"
#include "world/missions/Missions.h"

namespace qv {
namespace {

class MissionRows : public KitTest {
protected:
    // A concrete mission whose action does nothing, so its progress is just what a test writes
    // into count and stage.
    struct Counted final : BaseMissionCountable {
        using BaseMissionCountable::BaseMissionCountable;
        void doAction(const MissionPayload& /*payload*/) override {}
    };

    // Looks at shown pictures across the whole panel, so a hidden tick or icon counts as absent.
    bool showsOnPanel(const char* texture) {
        return !shownWithTexture(*panel, c().assets->getScaledTexture(texture)).empty();
    }
};

TEST_F(MissionRows, AnActiveRowCountsDownThenTicksAndSurvivesAnUnknownIcon) {
    MissionEntry entry;
    entry.count = 8;
    entry.description = "Hop %0 times";
    // No texture goes by this name, and the row is expected to show the blank icon in its place.
    entry.asset = "NO_SUCH_ICON";
    Counted mission({c(), ec(), gsc(), entry, MissionTypes::PLAY_GAME});
    const auto row = panel->add<ActiveMissionComponent>(c());
    // One row goes through these in turn. Starting with the completed state proves that the tick
    // goes away again, and 3 of 8 done leaves 8 - 3 = 5 to go. With nothing done yet the remainder
    // is left out.
    const struct {
        int count;
        bool done;
        const char* text;
    } states[] = {
        {8, true, "HOP 8 TIMES"}, {0, false, "HOP 8 TIMES"}, {3, false, "HOP 8 TIMES (5 TO GO)"}};
    for (const auto& state : states) {
        mission.count = state.count;
        mission.stage = state.done ? BaseMission::Stage::Completed : BaseMission::Stage::Counting;
        row->fillWithMission(&mission);
        EXPECT_THAT(shownTexts(*row), testing::ElementsAre(state.text));
        EXPECT_EQ(showsOnPanel(UiTexturesEnum::COMPLETE_TICK), state.done);
        EXPECT_TRUE(showsOnPanel(UiTexturesEnum::MISSION_ICO_BLANK));
    }
    // A null mission empties the row, taking the icon away along with the text.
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
        // One step done makes an active row add the remainder wherever more is left, which is the
        // longer text to fit.
        mission.count = 1;
        for (const auto& row : rows) {
            row->fillWithMission(&mission);
            const TextField& text = *nodesOfType<TextField>(*row).at(0);
            EXPECT_LE(text.textBounds().height, text.height());
            // A long text may not be made to fit by going below this size.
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
        mission.stage = BaseMission::Stage::Completed;
        const TextField& text = *nodesOfType<TextField>(*row).at(0);
        // Kept as a number before the second fill, because a completed mission's text loses its
        // remainder and would end sooner.
        const double textEnd = text.x() + text.textBounds().right();
        row->fillWithMission(&mission);
        const auto ticks =
            shownWithTexture(*panel, c().assets->getScaledTexture(UiTexturesEnum::COMPLETE_TICK));
        // Exactly one tick must be shown, as its left edge is read next.
        ASSERT_EQ(ticks.size(), 1U);
        EXPECT_LT(textEnd, ticks[0]->boundsIn(row.get()).left());
    }
}

TEST_F(MissionRows, TheStampLandsAfterItsDropAndShakesSevenTimesBeforeItIsDone) {
    const auto row = panel->add<FinishedMissionComponent>(c());
    const Millis start = host.clock.millis();
    // Zero stands for not called back yet, which is also what keeps the loop below running.
    Millis done = 0;
    row->completeAnimation([&] { done = host.clock.millis() - start; });
    // Counted after the animation has started, so only a thud played from here on marks the
    // landing.
    const int thuds = host.audio.timesPlayed("UiMissionDone");
    Millis landed = 0;
    // The 2000 ms limit ends the loop even if the callback never comes.
    while (done == 0 && host.clock.millis() - start < 2000) {
        driver().advanceFrames();
        // Catches the first thud alone, so later ones could not move the landing time.
        if (landed == 0 && host.audio.timesPlayed("UiMissionDone") > thuds) {
            landed = host.clock.millis() - start;
        }
    }
    // It drops from 0.32 s to 0.57 s, and shakes at most once each 20 ms, one frame in two.
    EXPECT_NEAR(static_cast<double>(landed), 570, 17);
    // Seven shakes of two frames each take about 233 ms, so the callback is due some 803 ms after
    // the start. The tolerance is one frame.
    EXPECT_NEAR(static_cast<double>(done - landed), 7 * 1000.0 / 30, 17);
}

TEST_F(MissionRows, TheStampCallsBackOnceAloneOnItsPlankAndGoesWithTheNextFill) {
    MissionEntry entry;
    entry.count = 3;
    entry.description = "Play %0 games";
    Counted mission({c(), ec(), gsc(), entry, MissionTypes::PLAY_GAME});
    const auto row = panel->add<FinishedMissionComponent>(c());
    row->fillWithMission(&mission);
    const std::vector<std::string> described = shownTexts(*row);
    ASSERT_EQ(described.size(), 1U);
    int calls = 0;
    row->completeAnimation([&] { ++calls; });
    // At 600 ms the stamp has landed, at about 570, but is still shaking, so the callback must not
    // have come yet.
    advance(600);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(shownTexts(*row), testing::ElementsAre("COMPLETED!"))
        << "the description has faded with the plank";
    advance(2000);
    EXPECT_EQ(calls, 1);
    // The same row is filled again after a finished stamp and has to show the description instead
    // of the stamp.
    row->fillWithMission(&mission);
    EXPECT_EQ(shownTexts(*row), described);
    row->completeAnimation([&] { ++calls; });
    // 400 ms falls inside the drop, so the next fill cuts the animation off before it lands.
    advance(400);
    row->fillWithMission(&mission);
    // Long enough for the whole stamp to have played out, so any step still pending would show in
    // the texts.
    advance(2000);
    EXPECT_EQ(shownTexts(*row), described) << "a fill in mid-stamp brings the description back";
    row->fillWithMission(nullptr);
    EXPECT_THAT(shownTexts(*row), testing::IsEmpty());
}

TEST_F(MissionRows, TheStampShakesWithinTenOfItsPlaceOverAPlankDarkenedToNineTenths) {
    const auto row = panel->add<FinishedMissionComponent>(c());
    // Set by the callback, which ends the frame loop early; 120 frames are the upper limit.
    bool done = false;
    host.random.fixed = 0.99; // every shake goes as far down and right as it can
    row->completeAnimation([&] { done = true; });
    const Node& stamp = *nodesOfType<LabelAloneComp>(*row).at(0);
    Point farthest{};
    for (int frame = 0; frame < 120 && !done; ++frame) {
        driver().advanceFrames();
        // Keeps the largest x and y apart, which is enough because the fixed random value pushes
        // each shake down and to the right.
        farthest = {std::max(farthest.x, stamp.x()), std::max(farthest.y, stamp.y())};
    }
    host.random.fixed.reset();
    ASSERT_TRUE(done);
    // Read after the callback, when the stamp has come to rest, so it also shows that the shaking
    // leaves no offset behind.
    const Point home = stamp.position();
    const Rect plank = nodesOfType<Image>(*row).at(0)->bounds();
    EXPECT_NEAR(home.x, plank.centre().x, 1e-9);
    EXPECT_NEAR(home.y, plank.centre().y - 30, 1e-9);
    // A random 0.99 spread over -10 to 10 gives (2 * 0.99 - 1) * 10 = 9.8.
    EXPECT_NEAR(farthest.x - home.x, 9.8, 1e-9);
    EXPECT_NEAR(farthest.y - home.y, 9.8, 1e-9);

    std::vector<const Image*> darkened;
    for (const Image* image : nodesOfType<Image>(*row)) {
        // The colour tells the dark cover from the other pictures; there must be one, lying
        // exactly over the plank.
        if (image->color() == 0x333333) {
            darkened.push_back(image);
        }
    }
    ASSERT_EQ(darkened.size(), 1U);
    EXPECT_NEAR(darkened[0]->alpha(), 0.9, 1e-9);
    EXPECT_EQ(darkened[0]->bounds(), plank);
}

TEST_F(MissionRows, AnItemOnABlankIconFillsMostOfItAndAPowerUpStandsLarger) {
    const std::shared_ptr<MissionRow> rows[] = {panel->add<ActiveMissionComponent>(c()),
                                                panel->add<FinishedMissionComponent>(c())};
    // How much of the icon's height a picture taller than wide takes, in each row.
    const double tallShares[] = {0.8, 0.9};
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        for (const char* id : {"Moneta", "Zbuk", "worm", "magness"}) {
            SCOPED_TRACE(std::string(id) + " in row " + std::to_string(r));
            const CollectableEntry& item = *c().cnt->cntCollectables->getById(id);
            MissionEntry entry;
            entry.description = "Grab %0";
            entry.count = 3;
            entry.asset = "MISSION_ICO_BLANK";
            entry.itemName = id;
            Counted mission({c(), ec(), gsc(), entry, MissionTypes::PLAY_GAME});
            rows[r]->fillWithMission(&mission);
            const Rect icon =
                shownWithTexture(*rows[r],
                                 c().assets->getScaledTexture(UiTexturesEnum::MISSION_ICO_BLANK))
                    .at(0)
                    ->boundsIn(rows[r].get());
            const Rect picture =
                shownWithTexture(*rows[r], c().assets->getCollectableTex(item, true))
                    .at(0)
                    ->boundsIn(rows[r].get());
            // A tall power-up in the active row takes 1.3 * 0.8 = 1.04 of the icon's height, so it
            // stands out beyond the icon.
            const double enlargement = item.type == CollectableEntry::TYPE_POWERUP ? 1.3 : 1;
            // The longer side decides which measure is checked: a wide picture goes by width, with
            // 0.9 in both rows, and a square one by height.
            if (picture.width > picture.height) {
                EXPECT_NEAR(picture.width, enlargement * 0.9 * icon.width, 1e-6);
            } else {
                EXPECT_NEAR(picture.height, enlargement * tallShares[r] * icon.height, 1e-6);
            }
            EXPECT_NEAR(picture.centre().x, icon.centre().x, 1e-6);
            EXPECT_NEAR(picture.centre().y, icon.centre().y, 1e-6);
        }
    }
}

TEST_F(MissionRows, AnActiveRowsTextRunsFromItsStartToFiftyShortOfTheTick) {
    const auto row = panel->add<ActiveMissionComponent>(c());
    MissionEntry entry;
    entry.count = 8;
    entry.description = "Hop %0 times";
    entry.asset = "JUMP";
    Counted mission({c(), ec(), gsc(), entry, MissionTypes::PLAY_GAME});
    // Completed, so that there is a tick to measure against.
    mission.stage = BaseMission::Stage::Completed;
    row->fillWithMission(&mission);
    const TextField& text = *nodesOfType<TextField>(*row).at(0);
    const Rect tick =
        shownWithTexture(*panel, c().assets->getScaledTexture(UiTexturesEnum::COMPLETE_TICK))
            .at(0)
            ->boundsIn(row.get());
    const Rect plank = nodesOfType<Image>(*row).at(0)->bounds();
    EXPECT_NEAR(text.x(), 220, 1e-9);
    // With the plank ending at 1000 and a tick 80 wide, the tick spans 910 to 990 and the text
    // field spans 220 to 860.
    EXPECT_NEAR(text.x() + text.width(), tick.left() - 50, 1e-9);
    EXPECT_NEAR(tick.right(), plank.right() - 10, 1e-9);
    EXPECT_NEAR(tick.centre().y, plank.centre().y, 1e-9);
}

} // namespace

} // namespace qv
