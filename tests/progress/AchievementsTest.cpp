#include "progress/achievements/Achievements.h"

#include "progress/ProgressTest.h"
#include "progress/achievements/AchievementKinds.h"
#include "progress/achievements/AchievementService.h"
#include "run/GameStateContext.h"
#include "support/ContentPatch.h"

namespace qv {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Deed = AchievementTypes;

class AchievementHub : public ProgressTest {
protected:
    // Android is the default; tests for iOS change the manufacturer before they start, as the
    // choice of service depends on it.
    AchievementHub() {
        host.device.manufacturerName = "Android";
        host.device.online = true;
        host.services.playGames = &android;
        host.services.gameCenter = &apple;
    }

    void makeHub() {
        // Destroys any earlier hub before building the new one.
        hub.emplace(c());
        hub->init();
    }

    void startSignedIn(std::string_view save = "{}") {
        startWith(save);
        makeHub();
        hub->doInitService();
        // Both services announce success, so the helper works on either platform. The calls made
        // while signing in are then thrown away, to keep them out of the tests' expectations.
        android.dispatch(PlayGames::SIGN_IN_SUCCEEDED);
        apple.dispatch(GameCenter::PLAYER_AUTHENTICATED, "");
        android.takeCalls();
        apple.takeCalls();
    }

    void report(int type, int times = 1, double value = 1) {
        for (int done = 0; done < times; ++done) {
            hub->update(type, value);
        }
    }

    // Posts counts before unlocks, which is why increments come first in the expected lists.
    // Within each group the calls are sorted by identifier, not by the order of the reports.
    Calls flushed() {
        hub->doPostAchievements();
        hub->doUnlockAchievements();
        return android.takeCalls();
    }

    RecordingPlayGames android;
    RecordingGameCenter apple;
    // Declared after the recorders, so the hub is destroyed before them.
    std::optional<Achievements> hub;
};

TEST_F(AchievementHub, EveryCountedKindCompletesAtItsThresholdAndStaysComplete) {
    startSignedIn();
    const std::pair<int, int> thresholds[] = {
        {Deed::UPGRADE_POWER_UPS, 24},          {Deed::USE_SECOND_CHANCE_X_TIMES, 10},
        {Deed::GET_CAUGHT_BY_FOX_X_TIMES, 200}, {Deed::USE_JAB_UP_X_TIMES, 20},
        {Deed::GET_CAUGHT_BY_TRAP_X_TIMES, 20}, {Deed::CHEAT_BOY_WITH_MASK_X_TIMES, 50},
        {Deed::EAT_SNACK_X_TIMES, 50},          {Deed::HIT_CLOUD_X_TIMES, 30},
        {Deed::EAT_APPLES_X_TIMES, 200},        {Deed::GET_CAUGHT_BY_MUD_X_TIMES, 120},
    };
    for (const auto& [type, threshold] : thresholds) {
        const std::string increment = "increment " + std::string(achievementId(type)) + " ";
        // Stops one short and flushes, so the next flush holds nothing but the calls around the
        // threshold.
        report(type, threshold - 1);
        EXPECT_THAT(flushed(), ElementsAre(increment + std::to_string(threshold - 1)));
        report(type, 2);
        // The completing report counts its own step and then the full amount: for a threshold of
        // 200 the flushes send 199 and then 201. The report after it adds nothing.
        EXPECT_THAT(flushed(), ElementsAre(increment + std::to_string(1 + threshold)));
        // A new run must not reopen a finished achievement.
        hub->init();
        report(type);
        EXPECT_THAT(flushed(), IsEmpty());
    }
}

TEST_F(AchievementHub, AKindThatTheContentLacksIsNamedAndLeftOutWhileTheOthersCount) {
    // A null in the patch removes the entry. It has to be in place before the start, which reads
    // the content.
    patchContent(host, "achievements.json", R"({"15": null})");
    startSignedIn();
    EXPECT_THAT(takeErrors(),
                ElementsAre("No achievement with given type in content/achievements.json: 15"));
    // The fox is the removed kind 15; its reports are dropped without a further error.
    report(Deed::GET_CAUGHT_BY_FOX_X_TIMES, 3);
    report(Deed::GET_CAUGHT_BY_TRAP_X_TIMES, 3);
    EXPECT_THAT(flushed(),
                ElementsAre("increment " +
                            std::string(achievementId(Deed::GET_CAUGHT_BY_TRAP_X_TIMES)) + " 3"));
}

TEST_F(AchievementHub, EveryStatisticKindCompletesWhenItsStatisticGetsThere) {
    startSignedIn();
    const std::tuple<int, const char*, int, const char*> cases[] = {
        {Deed::BREAK_X_EGGS, "egb", 100, "increment BreakXEggs 101"},
        {Deed::COMPLETE_X_MISSIONS, "mst", 300, "increment CompleteXMissions 301"},
        {Deed::COLLECT_ELEMS_WITH_MAGNET, "pumi", 10000,
         "increment CollectXElementsWithMagnet 10001"},
        {Deed::TAKE_X_RUNS, "rdt", 100, "increment TakeXRuns 101"},
        {Deed::RUN_FOR_X_METRES, "rdtt", 10000, "unlock RunForXMetres"},
        {Deed::ACHIEVE_AVG_X_METRES_IN_Y_RUNS, "rsa", 500, "unlock AchieveAvgXMetresInYRuns"},
    };
    for (const auto& [type, key, threshold, call] : cases) {
        // Half a unit short must not be rounded up to the threshold.
        player().statistics.setValue(key, threshold - 0.5);
        report(type);
        // Clears whatever the incomplete report sent, so the check after the threshold sees its
        // own calls alone.
        flushed();
        EXPECT_FALSE(player().achievements.contains(type)) << key;

        player().statistics.setValue(key, threshold);
        report(type, 2);
        // Kinds with increments send one step plus the threshold, as 1 + 100 = 101; the last two
        // kinds send a plain unlock.
        EXPECT_THAT(flushed(), ElementsAre(call));
        hub->init();
        report(type);
        EXPECT_THAT(flushed(), IsEmpty());
    }
}

TEST_F(AchievementHub, ConditionalKindsUnlockExactlyAtTheirBounds) {
    startSignedIn(veteran(38));
    // Just outside each bound: 31 metres where 30 still counts, level 38 where 39 is needed, and
    // one coin too few.
    report(Deed::GAME_OVER_IN_FIRST_X_METRES, 1, 31);
    report(Deed::ACHIEVE_X_LEVEL);
    player().addCoins(999'999'999);
    EXPECT_THAT(flushed(), IsEmpty());

    report(Deed::GAME_OVER_IN_FIRST_X_METRES, 1, 30);
    player().levelId = 39;
    report(Deed::ACHIEVE_X_LEVEL);
    // No report goes with the coins; the hub notices the new total by itself.
    player().addCoins(1);
    // Two reports still give a single unlock.
    report(Deed::USE_WINGS, 2);
    report(Deed::SLOW_DOWN_YOUR_CHICKEN_X_TIMES);
    EXPECT_THAT(flushed(), ElementsAre("unlock AchieveXLevel", "unlock CollectXCoins",
                                       "unlock GameOverInFirstXMetres", "unlock SlowDownYouChicken",
                                       "unlock UseYourWings"));
}

TEST_F(AchievementHub, KindsWithRulesOfTheirOwnFollowThem) {
    // The saved counts start several kinds partway, so that a few reports are enough to finish
    // them.
    startSignedIn(R"({"player": {"achievements": {"3": {"count": 2}, "5": {"count": 9999},
                                                  "25": {"count": 23}, "28": {"count": 99}}}})");
    report(Deed::UNLOCK_POWER_UPS, 2, 5);
    report(Deed::USE_SECOND_CHANCE_X_TIMES, 3);
    report(Deed::FLY_FOR_X_METRES, 1, 0.6);
    report(Deed::USE_TORNADO_X_TIMES);
    EXPECT_THAT(flushed(),
                ElementsAre("increment UnlockPowerUps 2", "increment UseSecondChanceXTimes 1"));

    // Some kinds finish only across runs, so the same ones are reported again: flying and the
    // tornado are absent from the first flush and present in the second.
    hub->init();
    report(Deed::UNLOCK_POWER_UPS, 1, 50);
    report(Deed::USE_SECOND_CHANCE_X_TIMES, 3);
    report(Deed::FLY_FOR_X_METRES, 1, 0.6);
    report(Deed::USE_TORNADO_X_TIMES);
    report(Deed::SELL_STACK_OF_EGGS, 2);
    EXPECT_THAT(flushed(), ElementsAre("increment FlyForXMetres 10000", "increment SellEggXTimes 1",
                                       "increment UnlockPowerUps 10", "unlock SellEggXTimes",
                                       "unlock UseTornadoXTimes"));
}

TEST_F(AchievementHub, InstantKindsCountOnlyWhileSignedIn) {
    startSignedIn();
    const auto reportAll = [this] {
        for (const int type : {Deed::RATE_QUORVEL, Deed::DISCOVER_SECRET_BUTTON, Deed::SWING_LOGO,
                               Deed::SHARE_RESULTS_ON_WALL, Deed::SOCIAL_CHICKEN}) {
            report(type, 3);
        }
        // Takes the calls without a flush, which shows that these kinds are sent as they are
        // reported.
        return android.takeCalls();
    };
    android.dispatch(PlayGames::SIGNED_OUT);
    // Reports made while signed out are lost, not stored: after signing in, SocialChicken begins
    // again at 1.
    EXPECT_THAT(reportAll(), IsEmpty());
    android.dispatch(PlayGames::SIGN_IN_SUCCEEDED);
    EXPECT_THAT(reportAll(),
                ElementsAre("unlock RateQuorvel", "unlock DiscoverSecretButton", "unlock SwingLogo",
                            "unlock ShareResultsOnWall", "increment SocialChicken 1",
                            "increment SocialChicken 1", "increment SocialChicken 2"));
}

TEST_F(AchievementHub, ReportsAfterTheFlushAreSentOnceByTheNextRunOrTheExit) {
    startSignedIn();
    report(Deed::EAT_APPLES_X_TIMES, 3);
    flushed();
    report(Deed::USE_WINGS);
    // Numbers that belong to no kind, below, within and above the range, must pass without effect.
    for (const int unused : {-1, 2, 32}) {
        report(unused);
    }
    // No flush has followed the wings report, so starting the next run has to send it.
    hub->init();
    EXPECT_THAT(android.takeCalls(), ElementsAre("unlock UseYourWings"));

    report(Deed::UPGRADE_POWER_UPS);
    // Leaving the game is the last chance to send, again with no flush by the test.
    model().saveBeforeExit();
    driver().runtime().exit();
    EXPECT_THAT(android.takeCalls(), ElementsAre("increment UpgradePowerUps 1"));
}

TEST_F(AchievementHub, MadeOfflineItRefusesReportsForGoodButStillPostsScores) {
    // Has to be set before the hub is made, since the hub settles then whether it takes reports.
    host.device.online = false;
    startSignedIn();
    hub->showAchievements();
    // Coming back online does not revive the reports, though scores and the leaderboard work from
    // here on. The earlier request to show the achievements is not made up for.
    host.device.online = true;
    report(Deed::EAT_APPLES_X_TIMES);
    report(Deed::USE_JAB_UP_X_TIMES);
    report(Deed::USE_WINGS);
    // A distance of zero is still a score and is posted.
    hub->postOnDistanceBoard(0);
    hub->postOnCoinsBoard(12);
    hub->showLeaderBoard();

    EXPECT_THAT(flushed(), ElementsAre("score Distance 0", "score Coins 12", "showLeaderboards"));
    EXPECT_EQ(player().achievements.at(Deed::EAT_APPLES_X_TIMES), 0);
    EXPECT_EQ(player().achievements.at(Deed::USE_JAB_UP_X_TIMES), 1);
    EXPECT_FALSE(player().achievements.contains(Deed::USE_WINGS));
}

TEST_F(AchievementHub, AndroidSignsInAtStartOnlyAfterALaunchWithoutSuccess) {
    start();
    EXPECT_THAT(android.takeCalls(), ElementsAre("createClient", "signIn"));
    // After a failed attempt the hub does not try again by itself; it takes a request from the
    // player, made below.
    android.dispatch(PlayGames::SIGN_IN_FAILED);
    makeHub();
    hub->initService();
    EXPECT_THAT(android.takeCalls(), IsEmpty());
    hub->showAchievements();
    EXPECT_THAT(android.takeCalls(), ElementsAre("signIn"));

    android.dispatch(PlayGames::SIGN_IN_SUCCEEDED);
    // The success has to be saved, because the next start decides from the save whether to sign in
    // at launch. After a success it leaves that to the hub.
    model().saveManager.saveData();
    start();
    EXPECT_THAT(android.takeCalls(), IsEmpty());
    makeHub();
    hub->initService();
    EXPECT_THAT(android.takeCalls(), ElementsAre("createClient", "signIn"));
}

TEST_F(AchievementHub, AServiceThatFailsAtStartLeavesOneThatRefusesReports) {
    for (const char* const operation : {"isSupported", "createClient", "signIn"}) {
        android.failing = operation;
        start();
        // The service must exist even after a failure, as the next line and other callers use it
        // without asking.
        ASSERT_NE(c().achievementService, nullptr) << operation;
        EXPECT_FALSE(c().achievementService->unlockAchievement("any")) << operation;
    }
}

TEST_F(AchievementHub, IosReportsAtOnceInPercent) {
    host.device.manufacturerName = "iOS";
    // The fox needs 200, so one more report finishes it.
    startSignedIn(R"({"player": {"achievements": {"15": {"count": 199}}}})");
    report(Deed::GET_CAUGHT_BY_FOX_X_TIMES);
    report(Deed::USE_WINGS);
    // One step of 200 is 0.5 percent, and completion follows as 100. Nothing has been flushed.
    EXPECT_THAT(apple.takeCalls(),
                ElementsAre("report GetCaughtByFoxXTimes 0.5", "report GetCaughtByFoxXTimes 100",
                            "report UseYourWings 100"));
    hub->init();
    EXPECT_THAT(apple.takeCalls(), IsEmpty());
}

TEST_F(AchievementHub, IosSignsInOnlyOnRequestAndSaysWhenThatFails) {
    host.device.manufacturerName = "iOS";
    boot();
    // Starting the game must not bring up a sign-in that nobody asked for.
    EXPECT_THAT(apple.takeCalls(), IsEmpty());
    gsc().achievements->showLeaderBoard();
    EXPECT_THAT(apple.takeCalls(), ElementsAre("createController", "authenticate", "authenticate"));

    apple.dispatch(GameCenter::PLAYER_NOT_AUTHENTICATED, "");
    waitFor("GAME CENTER UNAVAILABLE");
}

TEST_F(AchievementHub, IosRemembersTheLastSignInAndAsksAFreshControllerOnlyWhileSignedOut) {
    host.device.manufacturerName = "iOS";
    boot();
    // Uses the hub that the game made at boot; the fixture's own `hub` stays empty and is hidden
    // by this name.
    Achievements& hub = *gsc().achievements;
    const Settings& settings = model().settings;
    hub.doInitService();
    apple.dispatch(GameCenter::PLAYER_AUTHENTICATED, "");
    EXPECT_TRUE(settings.loggedToGameCenter);
    apple.takeCalls();

    // While signed in, this asks for neither a controller nor a sign-in, so the list below holds
    // just the three requests after it.
    hub.doInitService();
    hub.postOnDistanceBoard(420);
    hub.showAchievements();
    hub.showLeaderBoard();
    EXPECT_THAT(apple.takeCalls(),
                ElementsAre("score Distance 420", "showAchievements", "showLeaderboard"));

    apple.dispatch(GameCenter::PLAYER_NOT_AUTHENTICATED, "");
    waitFor("GAME CENTER UNAVAILABLE");
    EXPECT_FALSE(settings.loggedToGameCenter);
    // Once signed out, scores are dropped and unlocks refused, with no call to the service.
    hub.postOnCoinsBoard(12);
    EXPECT_FALSE(c().achievementService->unlockAchievement("SwingLogo"));
    EXPECT_THAT(apple.takeCalls(), IsEmpty());
    // Two rounds, because each attempt must get a new controller for as long as nobody is signed
    // in.
    for (int attempt = 0; attempt < 2; ++attempt) {
        hub.doInitService();
        EXPECT_THAT(apple.takeCalls(), ElementsAre("createController", "authenticate"));
    }
}

TEST_F(AchievementHub, IosWithoutGameCenterShowsAndReportsNothing) {
    host.device.manufacturerName = "iOS";
    // The platform is iOS but offers no service; the recorder remains, to prove that nothing
    // reaches it.
    host.services.gameCenter = nullptr;
    boot();
    Achievements& hub = *gsc().achievements;
    hub.showAchievements();
    hub.showLeaderBoard();
    hub.postOnDistanceBoard(420);
    // The service object still exists and answers with a refusal, so callers need no check for
    // null.
    EXPECT_FALSE(c().achievementService->unlockAchievement("SwingLogo"));
    EXPECT_FALSE(c().achievementService->isLoggedIn());
    EXPECT_THAT(apple.takeCalls(), IsEmpty());
}

} // namespace

} // namespace qv
