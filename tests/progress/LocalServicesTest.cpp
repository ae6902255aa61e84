/*
 * Checks the achievements, leaderboards and rating page that the game provides by itself, by what
 * their screens show and what stays in their file. The first fixture builds the services straight
 * onto a runtime; calling startService() again replaces them, so what the second set knows has
 * come through the in-memory storage. Failures are switched on in host.files, and whether that
 * happens before or after the start decides which step meets them. The last two tests go through
 * the start-up chain and the Achievements class instead.
 */
#include "progress/LocalServices.h"

#include "platform/display/Quad.h"
#include "progress/ProgressTest.h"
#include "progress/achievements/Achievements.h"
#include "support/ContentPatch.h"
#include "support/RuntimeTest.h"
#include "support/Scene.h"

namespace qv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class DesktopServices : public RuntimeTest {
protected:
    // emplace() destroys the former services before it builds the next, so a second call acts as a
    // restart. A reference from an earlier call must not be used after it.
    PlayGames& startService(const std::string& storeAddress = "") {
        services.emplace(runtime, storeAddress);
        runtime.host.services.playGames->createClient();
        return *runtime.host.services.playGames;
    }

    void tapText(std::string_view text) { driver.tap(*shownWithText(stage, text).at(0)); }

    std::optional<LocalServices> services;
};

TEST_F(DesktopServices, StepsUnlocksAndTheBestScoresOutliveARestart) {
    PlayGames& first = startService();
    // Two and three steps add up to 5 of 6, so this one stays locked. The 25 steps below pass the
    // 24 needed, which together with the direct unlock makes 2 of 30.
    first.incrementAchievement("UnlockPowerUps", 2);
    first.incrementAchievement("UnlockPowerUps", 3);
    first.incrementAchievement("UpgradePowerUps", 25);
    first.unlockAchievement("UseYourWings");
    // Six scores out of order: the list sorts them downwards and holds five, so the 10 drops out.
    for (const int metres : {30, 10, 60, 20, 50, 40}) {
        first.submitScore("Distance", metres);
    }

    PlayGames& second = startService();
    second.showAchievements();
    EXPECT_THAT(shownTexts(stage),
                IsSupersetOf({"Achievements: 2 of 30", "5 / 6", "Buy 24 power-up upgrades"}));
    second.showLeaderboards();
    EXPECT_THAT(shownTexts(stage),
                ElementsAre("Leaderboards", "Close", "Longest runs", "1.  60 m", "2.  50 m",
                            "3.  40 m", "4.  30 m", "5.  20 m", "Richest runs", "No scores yet"));
}

TEST_F(DesktopServices, AScreenTakesAllInputUntilItsButtonOrBackClosesIt) {
    int gameInput = 0;
    const auto game = std::make_shared<Quad>(1280, 720);
    game->listen(Node::TOUCH, *this, [&gameInput] { ++gameInput; });
    runtime.listen(Runtime::KEY_DOWN, *this, [&gameInput] { ++gameInput; });
    runtime.setRoot(game);
    PlayGames& service = startService();

    service.showAchievements();
    driver.tap(Point{2, 2});
    tapText("Next");
    tapText("Next");
    EXPECT_THAT(shownTexts(stage), Contains("Share a run"));
    tapText("Close");
    EXPECT_THAT(shownTexts(stage), IsEmpty());

    service.showLeaderboards();
    // The first back closes the screen and goes no further; the second, with nothing open, reaches
    // the game's key listener.
    driver.back();
    EXPECT_THAT(shownTexts(stage), IsEmpty());
    EXPECT_EQ(gameInput, 0);
    EXPECT_FALSE(runtime.hasExited());
    driver.back();
    EXPECT_EQ(gameInput, 1);
}

TEST_F(DesktopServices, ADamagedFileIsKeptAsideAndAFailedWriteIsReported) {
    host.files.store(LocalGameService::FILE_NAME, R"({"achievements": 3})");
    PlayGames& service = startService();
    // Set after the start, so that the damaged file can still be moved and only the new write
    // fails. That gives one error line for each.
    host.files.failing = {MemoryFiles::Step::Write};
    service.submitScore("Coins", 1);

    EXPECT_EQ(host.files.stored("gameservice.json.unreadable-1"), R"({"achievements": 3})");
    EXPECT_EQ(host.device.errorLines.size(), 2u);
}

TEST_F(DesktopServices, AFileThatCannotBeUsedIsNeverWrittenOverButADamagedOneIsMovedLater) {
    using enum MemoryFiles::Step;
    // The brackets match, but 200,000 levels of nesting must end in an ordinary error and not in
    // an exhausted stack.
    const std::string deep = R"({"a": )" + std::string(200'000, '[') + std::string(200'000, ']') +
                             R"(, "achievements": 3})";
    struct Case {
        std::string bytes;
        std::set<MemoryFiles::Step> failing;
        const char* fileAfterAScore;
    };
    // A folder that cannot be written keeps the file from being moved aside at start.
    for (const auto& [bytes, failing, fileAfterAScore] :
         {Case{deep, {}, "gameservice.json.unreadable-1"},
          Case{R"({"achievements": 3})", {Rename}, "gameservice.json.unreadable-1"},
          Case{"[]", {Read}, "gameservice.json"}}) {
        host.files.clearStorage();
        host.device.errorLines.clear();
        host.files.store(LocalGameService::FILE_NAME, bytes);
        host.files.failing = failing;
        PlayGames& service = startService();
        EXPECT_EQ(host.device.errorLines.size(), 1u) << fileAfterAScore;

        // With the failure lifted, saving the score first moves the file whose move had failed.
        // The file that could not be read stays under its own name, bytes unchanged.
        host.files.failing = {};
        service.submitScore("Coins", 1);
        EXPECT_EQ(host.files.stored(fileAfterAScore), bytes);
    }
}

TEST_F(DesktopServices, TheRatingPageNeedsAStoreAddress) {
    startService();
    EXPECT_EQ(runtime.host.services.ratingPage, nullptr);
    startService("https://example.org/store");
    runtime.host.services.ratingPage->open();
    EXPECT_THAT(host.device.openedUrls, ElementsAre("https://example.org/store"));
}

using DesktopGame = ProgressTest;

TEST_F(DesktopGame, SignsInAtStartAndCountsDeedsWithoutANetwork) {
    withLocalServices = true;
    start(&Context::fb);
    ASSERT_FALSE(host.device.online);
    Achievements hub(c());
    hub.update(AchievementTypes::USE_WINGS);
    hub.doUnlockAchievements();
    hub.showAchievements();
    EXPECT_TRUE(shows("Achievements: 1 of 30"));
}

TEST_F(DesktopGame, ListsOnlyTheAchievementsThatTheContentHolds) {
    // Null takes an entry out, so the list shrinks from 30 to 28 and both ids are reported. Of the
    // two deeds below only one is counted.
    patchContent(host, "achievements.json", R"({"14": null, "15": null})");
    withLocalServices = true;
    start(&Context::fb);
    Achievements hub(c());
    hub.update(AchievementTypes::USE_WINGS);
    hub.update(AchievementTypes::DISCOVER_SECRET_BUTTON);
    hub.doUnlockAchievements();
    hub.showAchievements();
    EXPECT_TRUE(shows("Achievements: 1 of 28"));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::EndsWith(": 14"), testing::EndsWith(": 15")));
}

} // namespace

} // namespace qv
