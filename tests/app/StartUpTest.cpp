#include "app/ConsolePanel.h"
#include "app/GStats.h"
#include "app/content/Content.h"
#include "app/content/DefaultValues.h"
#include "app/content/Tips.h"
#include "app/layouts/LayoutsManager.h"
#include "app/splash/SplashLoader.h"
#include "app/splash/SplashScreen.h"
#include "platform/display/Image.h"
#include "platform/host/Analytics.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class RecordingTracker final : public Analytics {
public:
    void useTracker(const std::string& trackerId) override { id = trackerId; }
    void sendEvent(const std::string& category, const std::string&, const std::string& label,
                   int) override {
        if (category == "loading" || category == "error") {
            (manual_ ? held_ : sent).push_back(label);
        }
    }
    void sendView(const std::string& screen) override { sent.push_back("view " + screen); }
    void setManualDispatch(bool on) override { manual_ = on; }
    void dispatch() override {
        sent.insert(sent.end(), held_.begin(), held_.end());
        held_.clear();
    }

    std::string id;
    std::vector<std::string> sent;

private:
    std::vector<std::string> held_;
    bool manual_ = false;
};

class StartUp : public GameTest {
protected:
    StartUp() { host.services.analytics = &tracker; }

    SplashScreen& launchToSplash() {
        launch();
        advanceUntil([&] { return app().context() && c().isSplashUp(); });
        return *nodesOfType<SplashScreen>(c()).at(0);
    }

    RecordingTracker tracker;
};

TEST_F(StartUp, ThePictureFillsNineTenthsOfTheLimitingSideUntilTheSplashIsUp) {
    launch();
    const auto pictures = nodesOfType<Image>(driver().runtime().overlay());
    ASSERT_EQ(pictures.size(), 1);
    const std::shared_ptr<Node> picture = pictures[0]->shared_from_this();
    for (const auto& [width, height] : {std::pair{1000.0, 500.0}, {500.0, 1000.0}}) {
        driver().runtime().resize(static_cast<int>(width), static_cast<int>(height));
        EXPECT_DOUBLE_EQ(std::max(picture->width() / width, picture->height() / height), 0.9);
        EXPECT_NEAR(picture->x() + picture->width() / 2, width / 2, 0.5);
        EXPECT_NEAR(picture->y() + picture->height() / 2, height / 2, 0.5);
    }
    launchToSplash();
    EXPECT_EQ(picture->parent(), nullptr);
}

TEST_F(StartUp, ReportsItsStepsInOrderAndAFirstLaunchOnlyOnce) {
    host.device.manufacturerName = "Android Linux";
    host.device.online = true;
    boot();
    EXPECT_THAT(tracker.sent, ElementsAre("start", "contentLoaded", "initializationStart",
                                          "onAssetsLoaded", "splashScreenReady", "onSoundsReady",
                                          "onFontsReady", "onSplashRemoved", "view FirstOpen"));
    tracker.sent.clear();
    restart();
    EXPECT_THAT(tracker.sent, Not(Contains("view FirstOpen")));
}

TEST_F(StartUp, OfflineHitsAreDroppedUnderTheSplashAndHeldAfterIt) {
    host.device.manufacturerName = "Apple iOS";
    boot();
    Console::logError("lost", 3, "eggs");
    c().gstats->dispatch();
    EXPECT_THAT(tracker.sent, IsEmpty());

    host.device.online = true;
    c().gstats->dispatch();
    EXPECT_THAT(tracker.sent, ElementsAre("lost 3 eggs"));
    EXPECT_THAT(takeErrors(), ElementsAre("lost 3 eggs"));
}

TEST_F(StartUp, ADesktopTracksNothing) {
    host.device.online = true;
    boot();
    c().gstats->dispatch();
    EXPECT_THAT(tracker.sent, IsEmpty());
}

TEST_F(StartUp, BadContentIsNamedAndStopsTheChainBeforeTheSplash) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", "parse error"},
        {R"({"tips": [{"description": "a"}, {}]})", "/tips/1 lacks \"description\""},
        {R"({"tips": 3})", "/tips must be a list"}};
    for (const auto& [text, complaint] : cases) {
        host.files.overlay("content/tip.json", text);
        launch();
        advance(500);
        EXPECT_EQ(c().i18n, nullptr);
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("tip.json"), HasSubstr(complaint))));
    }
}

TEST_F(StartUp, WithoutTheFirstContentFileNoOtherIsRequested) {
    host.files.hide("content/atlasNames.json");
    launch();
    advance(500);
    EXPECT_EQ(c().cnt->cntTip, nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Can't load content file:")));
}

TEST_F(StartUp, WhatIsMissingIsNamedAndOnADesktopShownWhereTheStartStops) {
    // Each case keeps the one before it missing too, which it stops earlier than.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"media/textures/elements/scale_100/ui",
         "Missing atlas folder: media/textures/elements/scale_100/ui"},
        {"content/worldPhases.json",
         "Can't load content file: " + host.files.applicationPath("content/worldPhases.json")}};
    for (const auto& [file, reason] : cases) {
        host.files.hide(file);
        for (const std::string maker : {"Linux", "Android Linux"}) {
            host.device.manufacturerName = maker;
            launch();
            driver().tolerateErrors = true;
            advance(60'000);
            EXPECT_TRUE(c().layouts == nullptr || c().isSplashUp());
            EXPECT_EQ(shows(reason), maker == "Linux") << reason << " on " << maker;
            const std::vector<std::string> errors = takeErrors();
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.front(), reason);
        }
    }
}

TEST_F(StartUp, ErrorsThatDoNotStopTheStartGoWithTheSplash) {
    const std::string missing = "media/sounds/UiGameStart.mp3";
    const std::string reason = "No sound file:" + host.files.applicationPath(missing);
    host.files.hide(missing);
    launchToSplash();
    EXPECT_TRUE(shows(reason));
    EXPECT_TRUE(advanceUntil([&] { return !c().isSplashUp(); }));
    driver().advanceFrames(1);
    EXPECT_FALSE(shows(reason));
    EXPECT_THAT(takeErrors(), ElementsAre(reason));
}

TEST_F(StartUp, TheSplashShowsATipAndItsBarCreepsFromTheLastStep) {
    const SplashScreen& splash = launchToSplash();
    EXPECT_THAT(texts(), Contains(StartsWith("TIP: ")));
    const double before = splash.shownProgress();
    driver().advanceFrames(10);
    EXPECT_GE(before, 0.3);
    EXPECT_NEAR(splash.shownProgress(), before + 0.02, 1e-9);
}

TEST_F(StartUp, AnEmptyTipListAndAMissingSoundDoNotStopIt) {
    host.files.overlay("content/tip.json", R"({"tips": []})");
    host.files.hide("media/sounds/UiGameStart.mp3");
    launchToSplash();
    EXPECT_THAT(texts(), Not(Contains(StartsWith("TIP"))));
    EXPECT_TRUE(advanceUntil([&] { return !c().isSplashUp(); }));
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("No sound file:")));
}

TEST_F(StartUp, AFileThatNeverArrivesHoldsItsStepForGood) {
    host.files.hide("media/fonts/luckiestGuyBigNumbers");
    const SplashScreen& splash = launchToSplash();
    advance(60'000);
    EXPECT_EQ(splash.shownProgress(), 0.25);
    EXPECT_EQ(c().layouts, nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("Error:"), HasSubstr(".fnt"))));

    host.files.hide("media/textures/splash/logo.png");
    launch();
    advance(60'000);
    EXPECT_FALSE(c().isSplashUp());
    EXPECT_EQ(nodesOfType<Image>(driver().runtime().overlay()).size(), 1);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("Error:"), HasSubstr("logo.png"))));
}

TEST(SplashTheme, IsTheSmallestThatNeedsNoEnlarging) {
    const std::vector<std::pair<int, std::string>> cases{
        {384, "theme_25"}, {768, "theme_50"}, {769, "theme_100"}, {2000, "theme_100"}};
    for (const auto& [height, theme] : cases) {
        GameRig game({.screenWidth = height * 2, .screenHeight = height});
        game.launch();
        game.advanceUntil([&] { return game.app().context() && game.c().splashLoader; });
        EXPECT_THAT(game.c().splashLoader->theme.path, HasSubstr(theme));
    }
}

TEST_F(StartUp, TheDisplayRestartsLateAndNeverInTheBackground) {
    boot();
    Runtime& runtime = driver().runtime();
    driver().setActive(false);
    driver().setActive(true);
    advance(300);
    driver().setActive(false);
    advance(1000);
    EXPECT_FALSE(runtime.isDisplayRunning());

    driver().setActive(true);
    advance(499);
    EXPECT_FALSE(runtime.isDisplayRunning());
    advance(1);
    EXPECT_TRUE(runtime.isDisplayRunning());
}

TEST_F(StartUp, LayoutUnitsFollowTheStageButIgnoreAHeightOfZero) {
    boot();
    EXPECT_EQ(c().layouts->stageWidth(), 2730);
    driver().runtime().resize(1024, 768);
    driver().runtime().resize(1024, 0);
    EXPECT_EQ(c().layouts->globalElementsScale(), 0.5);
    EXPECT_EQ(c().layouts->stageWidth(), 2048);
}

TEST_F(StartUp, TheLoadingPageStaysForItsWholeDurationEveryTime) {
    boot();
    for (int showing = 0; showing < 2; ++showing) {
        const Millis start = c().clock.millis();
        Millis closedAfter = 0;
        c().layouts->showLoadingPage([&] {
            closedAfter = c().clock.millis() - start;
            c().layouts->removeLoadingPage();
        });
        advanceUntil([&] { return !c().layouts->isLoadingPageUp(); });
        EXPECT_NEAR(closedAfter, 700, 20);
        EXPECT_NEAR(c().clock.millis() - start, c().defaults().loadingPageDuration + 300 + 500, 20);
    }
}

TEST_F(StartUp, InADebugBuildAnUncaughtErrorOpensTheLogAndTheGameGoesOn) {
    host.device.debugger = true;
    boot();
    const ConsolePanel& panel = *app().consolePanel();
    driver().tolerateErrors = true;
    c().timers.post(*this, [] { throw std::runtime_error("<b>boom"); });
    advance(20);
    EXPECT_TRUE(panel.isOpen());
    EXPECT_TRUE(shows("Got uncaught error: <b>boom"));
    EXPECT_THAT(takeErrors(), ElementsAre("Got uncaught error: <b>boom"));

    tap();
    EXPECT_FALSE(panel.isOpen());
    driver().tap(Point{10, 10});
    EXPECT_TRUE(panel.isOpen());
}

} // namespace
} // namespace qv
