/*
 * Runs a whole game on a test host and follows it from the launch picture through content, splash
 * and loading page to a playable game. A test first changes the host (files, device, random draw),
 * then launches, then advances the clock, because the start reads its files and settings as it
 * goes. Results are read from three places: the scene tree, the analytics tracker and the list of
 * logged errors. Timings are checked against the game's clock, mostly with 20 ms of slack for the
 * length of a frame.
 */
#include "app/ConsolePanel.h"
#include "app/GStats.h"
#include "app/assets/Assets.h"
#include "app/assets/ImageScaled.h"
#include "app/content/Content.h"
#include "app/content/DefaultValues.h"
#include "app/content/Tips.h"
#include "app/layouts/LayoutsManager.h"
#include "app/layouts/LoadingPage.h"
#include "app/splash/SplashLoader.h"
#include "app/splash/SplashScreen.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/host/Analytics.h"
#include "platform/text/TextField.h"
#include "screens/WindowsManager.h"
#include "screens/home/MainWindow.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "support/JsonPatch.h"
#include "ui/ClippableImage.h"
#include "ui/UiTexturesEnum.h"

#include <nlohmann/json.hpp>

#include <typeinfo>

namespace qv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Keeps what the game reports in two lists. In manual mode events wait in held_ until dispatch()
// moves them to sent, while views go straight to sent in either mode.
class RecordingTracker final : public Analytics {
public:
    void useTracker(const std::string& trackerId) override { id = trackerId; }
    void sendEvent(const std::string& category, const std::string&, const std::string& label,
                   int) override {
        // Events of other categories are dropped here, so the exact lists that the tests expect
        // hold only loading steps, errors and views.
        if (category == "loading" || category == "error") {
            (manual_ ? held_ : sent).push_back(label);
        }
    }
    void sendView(const std::string& screen) override { sent.push_back("view " + screen); }
    void setManualDispatch(bool on) override { manual_ = on; }
    void dispatch() override {
        // Held labels are appended in the order they came and then cleared, so a second dispatch()
        // can't deliver them twice.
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
    // The tracker is in place before a test body can launch anything, so even the first step of a
    // start is recorded.
    StartUp() { host.services.analytics = &tracker; }

    // Leaves the game at the first moment the splash is up, with loading still going on behind it.
    // If the splash never came, at(0) throws instead of handing out a bad reference.
    SplashScreen& launchToSplash() {
        launch();
        // The context is tested first, since c() is of use only once the app has made one.
        advanceUntil([&] { return app().context() && c().isSplashUp(); });
        return *nodesOfType<SplashScreen>(c()).at(0);
    }

    RecordingTracker tracker;
};

TEST_F(StartUp, ThePictureFillsNineTenthsOfTheLimitingSideUntilTheSplashIsUp) {
    launch();
    const auto pictures = nodesOfType<Image>(driver().runtime().overlay());
    ASSERT_EQ(pictures.size(), 1);
    // Shared ownership keeps the node alive after the scene lets go of it, so its parent can still
    // be read at the end.
    const std::shared_ptr<Node> picture = pictures[0]->shared_from_this();
    for (const auto& [width, height] : {std::pair{1000.0, 500.0}, {500.0, 1000.0}}) {
        driver().runtime().resize(static_cast<int>(width), static_cast<int>(height));
        // The larger of the two fractions belongs to the limiting side. In a 1000 by 500 window a
        // square picture would be 450 by 450: 0.45 of the width, but 0.9 of the height.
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
    // ElementsAre fixes the order and also rules out further entries, so a new loading step has to
    // be added to this list.
    EXPECT_THAT(tracker.sent, ElementsAre("start", "contentLoaded", "initializationStart",
                                          "onAssetsLoaded", "splashScreenReady", "onSoundsReady",
                                          "onFontsReady", "onSplashRemoved", "view FirstOpen"));
    // Without this the view from the first launch would still be in the list and the check after
    // the restart would fail.
    tracker.sent.clear();
    restart();
    EXPECT_THAT(tracker.sent, Not(Contains("view FirstOpen")));
}

TEST_F(StartUp, OfflineHitsAreDroppedUnderTheSplashAndHeldAfterIt) {
    host.device.manufacturerName = "Apple iOS";
    boot();
    Console::logError("lost", 3, "eggs");
    // The boot was offline and its steps were not kept. The error logged after the splash is held
    // instead, and the dispatch below, once online, delivers that one label alone, without the
    // loading steps.
    c().gstats->dispatch();
    EXPECT_THAT(tracker.sent, IsEmpty());

    host.device.online = true;
    c().gstats->dispatch();
    EXPECT_THAT(tracker.sent, ElementsAre("lost 3 eggs"));
    EXPECT_THAT(takeErrors(), ElementsAre("lost 3 eggs"));
}

TEST_F(StartUp, ADesktopTracksNothing) {
    // Being online rules out the offline rule as the reason for the silence; the manufacturer
    // stays at its default.
    host.device.online = true;
    boot();
    c().gstats->dispatch();
    EXPECT_THAT(tracker.sent, IsEmpty());
}

TEST_F(StartUp, BadContentIsNamedAndStopsTheChainBeforeTheSplash) {
    // The complaint gives the path to the faulty entry, counted from 0: the second tip is /tips/1.
    // In the last case 200,000 nested lists sit under a key that isn't a tip, and the complaint
    // must still be about the tips, so depth alone may neither crash the parser nor count as the
    // fault.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", "parse error"},
        {R"({"tips": [{"description": "a"}, {}]})", "/tips/1 lacks \"description\""},
        {R"({"tips": 3})", "/tips must be a list"},
        {R"({"deep": )" + std::string(200'000, '[') + std::string(200'000, ']') + R"(, "tips": 3})",
         "/tips must be a list"}};
    for (const auto& [text, complaint] : cases) {
        host.files.overlay("content/tip.json", text);
        launch();
        advance(500);
        // A missing i18n shows that the start went no further than the content.
        EXPECT_EQ(c().i18n, nullptr);
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("Can't parse an JSON file:"),
                                                    HasSubstr("tip.json"), HasSubstr(complaint))));
    }
}

/// {"a": {"a": ... 1}}, with `levels` objects.
std::string nested(int levels) {
    std::string text;
    for (int level = 0; level < levels; ++level) {
        text += R"({"a": )";
    }
    // Each opened object gets its closing brace, so nested(2) gives {"a": {"a": 1}} and nested(0)
    // the bare number 1.
    return text + "1" + std::string(levels, '}');
}

// Sound JSON, but without the list that the reader takes its entries from.
TEST_F(StartUp, AContentFileWithoutItsListIsNamedWithItsPath) {
    // Valid JSON, 50,000 objects deep, so the reader has to get through it and then complain about
    // the absent list.
    const std::string deep = nested(50'000);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"missions.json", deep},
        {"customizations.json", deep},
        {"obstacles.json", deep},
        {"worldElements.json", deep},
        {"worldPhases.json", R"({"settings": {"defaultPhase": "normal"}})"}};
    for (const auto& [file, text] : cases) {
        const std::string path = host.files.applicationPath("content/" + file);
        // The shipped text is read before the overlay hides it and is put back at the end of the
        // round; otherwise the next case would still carry this one's fault.
        const std::string shipped = host.files.read(path);
        host.files.overlay("content/" + file, text);
        launch();
        driver().tolerateErrors = true;
        advance(500);
        // Contains lets other errors stand beside the expected one. The path must be the last
        // thing in the message.
        EXPECT_THAT(takeErrors(), Contains(AllOf(HasSubstr("has no"), EndsWith(" " + path))));
        host.files.overlay("content/" + file, shipped);
    }
}

// What the scripts and tests merge over content would otherwise overflow the stack.
TEST_F(StartUp, TheToolsRefuseAContentPatchThatNestsTooDeep) {
    EXPECT_THROW(patchContent(host, "missions.json", nested(50'000)), std::runtime_error);
    // The limit itself is allowed and one level more is refused, so these two calls pin the
    // boundary exactly.
    EXPECT_THROW(patchContent(host, "missions.json", nested(MOST_LEVELS + 1)), std::runtime_error);
    patchContent(host, "missions.json", nested(MOST_LEVELS));
    const auto patched =
        nlohmann::json::parse(host.files.read(host.files.applicationPath("content/missions.json")));
    // One key comes from the patch and the other from the shipped file, which shows that a patch
    // is merged and doesn't replace the content.
    EXPECT_TRUE(patched.contains("a") && patched.contains("missions"));
}

TEST_F(StartUp, WithoutTheFirstContentFileNoOtherIsRequested) {
    host.files.hide("content/atlasNames.json");
    launch();
    advance(500);
    // The tip content stays unset, and the single error below shows that no second file was tried
    // and missed.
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
        // Both makers log the reason, but only plain "Linux" puts it on the screen.
        for (const std::string maker : {"Linux", "Android Linux"}) {
            host.device.manufacturerName = maker;
            launch();
            driver().tolerateErrors = true;
            // A minute of game time, so that a start which was merely slow would have finished by
            // now.
            advance(60'000);
            // The start may stop before the layouts exist or while the splash is still up; both
            // count as not having reached the game.
            EXPECT_TRUE(c().layouts == nullptr || c().isSplashUp());
            EXPECT_EQ(shows(reason), maker == "Linux") << reason << " on " << maker;
            const std::vector<std::string> errors = takeErrors();
            ASSERT_FALSE(errors.empty());
            // Only the first error has to be the reason, as later ones may follow from it.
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
    // The message is looked for one frame after the splash has gone. The error list still holds
    // it, since leaving the screen doesn't remove it from there.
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
    // Ten frames add 0.02, so the bar creeps by 0.002 a frame between steps.
    EXPECT_NEAR(splash.shownProgress(), before + 0.02, 1e-9);
}

TEST_F(StartUp, TheSplashCoversTheScreenWithTheBarAndTipBelowTheLogo) {
    SplashScreen& splash = launchToSplash();
    // The children are taken by position, in the order theme, logo, bar, band, shadow, tip. A
    // change to that order must be made here too; the reference casts throw if a part has the
    // wrong type.
    const auto& parts = splash.children();
    ASSERT_EQ(parts.size(), 6);
    const Node& theme = *parts[0];
    const Node& logo = *parts[1];
    const Node& bar = *parts[2];
    const auto& band = dynamic_cast<const Container&>(*parts[3]);
    const auto& shadow = dynamic_cast<const TextField&>(*parts[4]);
    const auto& tip = dynamic_cast<const TextField&>(*parts[5]);
    // One wide and one tall screen, so that the theme is tried against both shapes.
    for (const auto& [width, height] : {std::pair{2000.0, 600.0}, {600.0, 1000.0}}) {
        driver().runtime().resize(static_cast<int>(width), static_cast<int>(height));
        // How much taller the theme is than the screen. The negative y below pushes this excess
        // off the top, so the theme's lower edge meets the screen's.
        const double overflow = theme.height() - height;
        // The smaller excess being 0 means that the theme covers the screen and is no larger than
        // it needs to be.
        EXPECT_NEAR(std::min(theme.width() - width, theme.height() - height), 0, 1e-6) << width;
        EXPECT_GE(theme.width(), width - 1e-9);
        EXPECT_GE(overflow, -1e-9);
        EXPECT_NEAR(theme.y(), -overflow, 1e-9);

        // The logo gives up height for the part of the theme that is cut off. A theme 1000 high on
        // a screen 900 high has an overflow of 100, so the logo is 450 - 60 = 390 high.
        EXPECT_NEAR(logo.height(), 0.45 * theme.height() - 0.6 * overflow, 1e-6) << width;
        EXPECT_EQ(logo.scaleX(), logo.scaleY());
        EXPECT_NEAR(logo.x(), 0.02 * height, 1e-9);
        EXPECT_NEAR(logo.y(), 0.02 * height, 1e-9);

        EXPECT_NEAR(bar.width(), 0.5 * width, 1e-9);
        EXPECT_NEAR(bar.x(), width / 4, 1e-9);
        EXPECT_NEAR(bar.y(), 0.8 * height, 1e-9);
        EXPECT_EQ(bar.scaleX(), bar.scaleY());
        EXPECT_NEAR(band.x(), bar.x() + 2, 1e-9);
        // The clip leaves 0.15 of the bar's height free above and below: on a bar 100 high it runs
        // from 15 to 85. Sideways the band is inset by 2 at each end, hence the width less 4.
        EXPECT_NEAR(band.clipRect()->y, 0.15 * bar.height(), 1e-9);
        EXPECT_NEAR(band.clipRect()->height, 0.7 * bar.height(), 1e-9);
        EXPECT_NEAR(band.children().at(0)->width(), bar.width() - 4, 1e-9);

        EXPECT_NEAR(tip.fontSize(), 0.04 * height, 1e-9);
        EXPECT_LE(tip.width(), 0.9 * width + 5);
        EXPECT_NEAR(tip.x() + tip.width() / 2, width / 2, 1e-9);
        // The tip starts a tenth of the bar's height below the bar's lower edge. The shadow
        // repeats its text 2 units further right and down, in half-transparent black.
        EXPECT_NEAR(tip.y(), bar.y() + 1.1 * bar.height(), 1e-9);
        EXPECT_EQ(shadow.text(), tip.text());
        EXPECT_EQ(shadow.color(), 0x000000);
        EXPECT_EQ(shadow.alpha(), 0.5);
        EXPECT_EQ(shadow.x() - tip.x(), 2);
        EXPECT_EQ(shadow.y() - tip.y(), 2);
    }
}

TEST_F(StartUp, TheSplashFillsItsBarSoonAfterTheEngineIsReadyAndHoldsItBeforeItGoes) {
    const SplashScreen& splash = launchToSplash();
    // The window manager joins the scene as the engine reports itself ready.
    advanceUntil([&] { return c().windowsManager && c().windowsManager->stage(); });
    const Millis ready = c().clock.millis();
    // The wait compares with exactly 1, so the bar has to land on that value and not merely come
    // close.
    advanceUntil([&] { return splash.shownProgress() == 1; });
    EXPECT_NEAR(c().clock.millis() - ready, 350, 20);

    const Millis full = c().clock.millis();
    advanceUntil([&] { return !c().isSplashUp(); });
    // The full bar stays for about 300 ms before the splash goes, which makes roughly 650 ms from
    // the engine being ready.
    EXPECT_NEAR(c().clock.millis() - full, 300, 20);
}

TEST_F(StartUp, TheTipIsDrawnEvenlyFromTheListAndShownInCapitals) {
    host.files.overlay("content/tip.json", R"({"tips": [{"description": "Jump now"},
        {"description": "Fly high"}, {"description": "Run, little one!"}]})");
    // The draw is scaled by the number of tips and cut to an index: 0.66 * 3 = 1.98 gives tip 1,
    // and 0.67 * 3 = 2.01 gives tip 2.
    for (const auto& [draw, tip] : {std::pair{0.0, "TIP: JUMP NOW"},
                                    {0.66, "TIP: FLY HIGH"},
                                    {0.67, "TIP: RUN, LITTLE ONE!"}}) {
        host.random.fixed = draw;
        launchToSplash();
        EXPECT_TRUE(shows(tip)) << draw;
    }
}

TEST_F(StartUp, WhileTheWorldLoadsTheBarCreepsFromThreeTenths) {
    host.files.hide("media/textures/collision/1.png");
    const SplashScreen& splash = launchToSplash();
    advanceUntil([&] { return c().layouts != nullptr; });
    // The bar creeps by 0.002 a frame, so the tolerance leaves room for one frame's creep but not
    // for two.
    EXPECT_NEAR(splash.shownProgress(), 0.3, 0.0021);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("collision/1.png")));
}

TEST_F(StartUp, AnEmptyTipListAndAMissingSoundDoNotStopIt) {
    host.files.overlay("content/tip.json", R"({"tips": []})");
    host.files.hide("media/sounds/UiGameStart.mp3");
    launchToSplash();
    // With nothing to draw from, the splash leaves out the whole line, its "TIP" prefix included.
    EXPECT_THAT(texts(), Not(Contains(StartsWith("TIP"))));
    EXPECT_TRUE(advanceUntil([&] { return !c().isSplashUp(); }));
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("No sound file:")));
}

TEST_F(StartUp, AFileThatNeverArrivesHoldsItsStepForGood) {
    host.files.hide("media/fonts/luckiestGuyBigNumbers");
    const SplashScreen& splash = launchToSplash();
    advance(60'000);
    // After a minute the bar stands at exactly 0.25: it doesn't creep during this step, unlike the
    // later one that starts at 0.3.
    EXPECT_EQ(splash.shownProgress(), 0.25);
    EXPECT_EQ(c().layouts, nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("Error:"), HasSubstr(".fnt"))));

    // The font stays hidden as well, but the start now stops before the splash, so the logo is the
    // only file in the errors and the launch picture is still the one image in the overlay.
    host.files.hide("media/textures/splash/logo.png");
    launch();
    advance(60'000);
    EXPECT_FALSE(c().isSplashUp());
    EXPECT_EQ(nodesOfType<Image>(driver().runtime().overlay()).size(), 1);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("Error:"), HasSubstr("logo.png"))));
}

TEST(SplashTheme, IsTheSmallestThatNeedsNoEnlarging) {
    // 768 and 769 lie on either side of a switch: theme_50 still serves 768 pixels, and one more
    // needs theme_100. That one also serves the 2000-pixel screen.
    const std::vector<std::pair<int, std::string>> cases{
        {384, "theme_25"}, {768, "theme_50"}, {769, "theme_100"}, {2000, "theme_100"}};
    for (const auto& [height, theme] : cases) {
        // The screen size is given when the rig is built, so each height needs a game of its own.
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
    // 300 ms is too short for the restart that activation has set going. Leaving again must cancel
    // it, and the following second in the background shows that it doesn't fire late.
    advance(300);
    driver().setActive(false);
    advance(1000);
    EXPECT_FALSE(runtime.isDisplayRunning());

    driver().setActive(true);
    // The two steps pin the delay to 500 ms, counted from the latest activation and not from the
    // first.
    advance(499);
    EXPECT_FALSE(runtime.isDisplayRunning());
    advance(1);
    EXPECT_TRUE(runtime.isDisplayRunning());
}

TEST_F(StartUp, LayoutUnitsFollowTheStageButIgnoreAHeightOfZero) {
    boot();
    EXPECT_EQ(c().layouts->stageWidth(), 2730);
    driver().runtime().resize(1024, 768);
    // The zero height must leave the figures for 768 in place: a scale of 0.5 and a width of 1024
    // / 0.5 = 2048 units.
    driver().runtime().resize(1024, 0);
    EXPECT_EQ(c().layouts->globalElementsScale(), 0.5);
    EXPECT_EQ(c().layouts->stageWidth(), 2048);
}

TEST_F(StartUp, TheLoadingPageStaysForItsWholeDurationEveryTime) {
    boot();
    // The second round catches anything the first page might leave behind, such as a clock that
    // isn't set back.
    for (int showing = 0; showing < 2; ++showing) {
        const Millis start = c().clock.millis();
        Millis closedAfter = 0;
        c().layouts->showLoadingPage([&] {
            closedAfter = c().clock.millis() - start;
            // Removal is asked for as soon as the page has shut, at about 700 ms, yet the page
            // stays for its full duration, then another 300 ms, then 500 ms of opening.
            c().layouts->removeLoadingPage();
        });
        advanceUntil([&] { return !c().layouts->isLoadingPageUp(); });
        EXPECT_NEAR(closedAfter, 700, 20);
        EXPECT_NEAR(c().clock.millis() - start, c().defaults().loadingPageDuration + 300 + 500, 20);
    }
}

TEST_F(StartUp, TheLoadingPageIrisEasesShutFillsTheEggAtItsPaceAndEasesOpen) {
    boot();
    const Millis duration = c().defaults().loadingPageDuration;
    const Millis shown = c().clock.millis();
    c().layouts->showLoadingPage([] {});
    LoadingPage& page = *nodesOfType<LoadingPage>(c()).at(0);
    std::vector<ImageScaled*> pictures;
    for (const auto& child : page.children()) {
        if (auto* picture = dynamic_cast<ImageScaled*>(child.get())) {
            pictures.push_back(picture);
        }
    }
    // The iris is the first scaled picture among the page's children. The mask and the egg are
    // told apart by order too, the mask coming first.
    const ImageScaled& iris = *pictures.front();
    const ClippableImage& mask = *nodesOfType<ClippableImage>(page).at(0);
    const ClippableImage& egg = *nodesOfType<ClippableImage>(page).at(1);
    const double eggHeight = egg.clipRect()->height;
    // The top edge of the clip moves from 0.9 of the egg's height up to 0, so a smaller value
    // means a fuller egg.
    const auto emptied = [&egg] { return egg.clipRect()->y; };

    // Halfway through the closing an ease-out has gone seven eighths of the way from 10 to 0.
    advance(350);
    EXPECT_NEAR(iris.scaleXNative(), 1.25, 0.15);
    EXPECT_FALSE(egg.visible());
    // This makes 870 ms in all, 170 past the closing. That is about half of the 0.34 s fade, so
    // the mask must be neither clear nor solid.
    advance(520);
    EXPECT_TRUE(egg.visible());
    EXPECT_GT(mask.alpha(), 0.2);
    EXPECT_LT(mask.alpha(), 0.95);
    // The edge moves 100 units over the whole duration: with 2500 ms it would have moved 34.8
    // units after 870 ms.
    EXPECT_NEAR(emptied(), 0.9 * eggHeight - 100.0 * 870 / static_cast<double>(duration), 0.5);

    // Asked for well before the duration is over, so the egg has to go on filling to the end
    // first.
    c().layouts->removeLoadingPage();
    advanceUntil([&] { return emptied() == 0; });
    EXPECT_EQ(mask.alpha(), 1);
    EXPECT_NEAR(c().clock.millis() - shown, duration, 20);
    // One millisecond short of the 300 ms for which the full egg is held, so the iris must still
    // be shut.
    advance(299);
    EXPECT_EQ(iris.scaleXNative(), 0);
    // Halfway through the opening an ease-in has gone an eighth of the way.
    advance(251);
    EXPECT_FALSE(egg.visible());
    EXPECT_NEAR(iris.scaleXNative(), 1.25, 0.15);
}

TEST_F(StartUp, TheLoadingPageShutsInItsOwnColourAndFadesInACaptionTiltedOnlyALittle) {
    boot();
    for (const double draw : {0.0, 0.5, 0.9999}) {
        SCOPED_TRACE(draw);
        host.random.fixed = draw;
        c().layouts->showLoadingPage([] {});
        // It shuts in 0.7 s, and the egg and caption then fade in within about a third of one.
        advance(1100);
        LoadingPage& page = *nodesOfType<LoadingPage>(c()).at(0);
        int shutters = 0;
        for (const auto& child : page.children()) {
            const Node& node = *child;
            // typeid matches plain quads only, while a cast would also accept classes derived from
            // Quad. Going through a reference gives the node's actual type.
            if (typeid(node) == typeid(Quad)) {
                ++shutters;
                EXPECT_EQ(static_cast<const Quad&>(node).color(), Rgb{0xC5A45F});
            }
        }
        EXPECT_EQ(shutters, 4);
        const auto* caption = dynamic_cast<const ImageScaled*>(page.children().back().get());
        ASSERT_NE(caption, nullptr);
        // The draw is spread evenly around no tilt: 0 gives -0.02 * PI, 0.5 gives 0, and 0.9999
        // just under 0.02 * PI, about 3.6 degrees.
        EXPECT_NEAR(caption->rotation(), (2 * draw - 1) * 0.02 * PI, 1e-5);
        EXPECT_EQ(caption->alpha(), 1);
        c().layouts->removeLoadingPage();
        // Lets this page go before the next round shows its own, as at(0) could otherwise find the
        // old one.
        advance(4000);
    }
}

TEST_F(StartUp, AReplayIsCoveredFromTheResultsUntilTheMainWindowAndTheNextRunAreReady) {
    // One duration is longer and one shorter than the 1050 ms that closing and waiting for the run
    // take, so each side of the maximum below decides once.
    for (const Millis duration : {2500, 500}) {
        SCOPED_TRACE(duration);
        // The patch comes before the boot, because the default values are read during the start.
        patchContent(host, "defaultValues.json",
                     R"({"loadingPageDuration": )" + std::to_string(duration) + "}");
        boot(veteran());
        startRun();
        driver().back();
        tapPicture(UiTexturesEnum::RELOAD_IMG);
        ASSERT_TRUE(advanceUntil([&] { return showsPicture(UiTexturesEnum::PLAY_IMG); }));
        tapPicture(UiTexturesEnum::PLAY_IMG);
        ASSERT_TRUE(advanceUntil([&] { return c().layouts->isLoadingPageUp(); }, 1000));
        const Millis shown = c().clock.millis();
        LoadingPage& page = *nodesOfType<LoadingPage>(c()).at(0);
        const MainWindow& main = *nodesOfType<MainWindow>(c()).at(0);
        for (const auto& child : page.children()) {
            // An Image is a Quad as well, so pictures are ruled out by a second cast before the
            // colour is compared.
            if (const auto* shutter = dynamic_cast<const Quad*>(child.get());
                shutter != nullptr && dynamic_cast<const Image*>(shutter) == nullptr) {
                EXPECT_EQ(shutter->color(), Rgb{0xC5A45F});
            }
        }

        // The main window comes up behind the page once it has closed, in 0.7 s.
        advance(650);
        EXPECT_FALSE(main.visible());
        advance(100);
        EXPECT_TRUE(main.visible());
        const ClippableImage& mask = *nodesOfType<ClippableImage>(page).at(0);
        const ClippableImage& egg = *nodesOfType<ClippableImage>(page).at(1);
        const ImageScaled& caption = *nodesOfType<ImageScaled>(page).back();
        const Rect eggSize =
            c().assets->getScaledImage(UiTexturesEnum::LOADING_EGG_IMG)->localBounds();
        const double width = c().layouts->stageWidth();
        const double height = c().layouts->stageHeight();
        // The egg and its outline stand on a point 0.8 of their height down, half an egg below the
        // middle of the screen.
        for (const ClippableImage* picture : {&mask, &egg}) {
            EXPECT_NEAR(picture->x(), width / 2, 1e-9);
            EXPECT_NEAR(picture->y(), (height + eggSize.height) / 2, 1e-9);
        }
        EXPECT_NEAR(mask.boundsIn(&page).centre().x, width / 2, 1e-9);
        // With an egg 400 high on a stage 1000 high, the standing point is at 700 and the top edge
        // at 700 - 320 = 380.
        EXPECT_NEAR(mask.boundsIn(&page).top(), egg.y() - 0.8 * eggSize.height, 1e-9);
        EXPECT_NEAR(caption.x(), width / 2 + eggSize.width / 2 - 20, 1e-9);
        EXPECT_NEAR(caption.y(), (height + eggSize.height) / 2 - 0.7 * eggSize.height, 1e-9);
        EXPECT_LE(std::abs(caption.rotation()), 0.02 * PI);
        advance(340);
        EXPECT_EQ(mask.alpha(), 1) << "the outline and caption fade in over 0.34 s";
        EXPECT_EQ(caption.alpha(), 1);

        // Not before its time, nor before 350 ms after the next run is ready, the page shows a
        // full egg for 300 ms and opens in 0.5 s.
        const Millis opens = std::max(duration, Millis{700 + 350}) + 300 + 500;
        // The time already spent is taken from the clock, as the waits above may overshoot. The
        // page is then checked 20 ms before and 20 ms after the expected end.
        advance(opens - (c().clock.millis() - shown) - 20);
        EXPECT_TRUE(c().layouts->isLoadingPageUp());
        advance(40);
        EXPECT_FALSE(c().layouts->isLoadingPageUp());
        EXPECT_TRUE(shows("TAP TO PLAY"));
    }
}

TEST_F(StartUp, TheDebugLogColoursEachLevelInAFontThatGrowsWithTheScreen) {
    host.device.debugger = true;
    boot();
    ConsolePanel& panel = *app().consolePanel();
    Console::logInfo("calm");
    Console::logWarning("wary");
    for (const auto& [height, size] : {std::pair{720, 11.0}, {1600, 20.0}}) {
        driver().runtime().resize(1280, height);
        // Logged anew after each resize, while the other two lines date from before the loop. A
        // resize must therefore also change the font of lines already in the log.
        Console::logError("cross");
        std::map<std::string, std::pair<Rgb, double>> lines;
        for (const TextField* line : nodesOfType<TextField>(panel)) {
            lines[line->text()] = {line->color(), line->fontSize()};
        }
        EXPECT_EQ(lines["calm"], std::pair(Rgb{0xCCCCCC}, size));
        EXPECT_EQ(lines["wary"], std::pair(Rgb{0xCCAA00}, size));
        EXPECT_EQ(lines["cross"], std::pair(Rgb{0xCC0000}, size));
    }
    EXPECT_THAT(takeErrors(), ElementsAre("cross", "cross"));
}

TEST_F(StartUp, InADebugBuildAnUncaughtErrorOpensTheLogAndTheGameGoesOn) {
    host.device.debugger = true;
    boot();
    const ConsolePanel& panel = *app().consolePanel();
    // The error is thrown on purpose, so the driver is told to let it pass.
    driver().tolerateErrors = true;
    c().timers.post(*this, [] { throw std::runtime_error("<b>boom"); });
    advance(20);
    EXPECT_TRUE(panel.isOpen());
    // The tag inside the message has to appear as plain text and not be taken for formatting.
    EXPECT_TRUE(shows("Got uncaught error: <b>boom"));
    EXPECT_THAT(takeErrors(), ElementsAre("Got uncaught error: <b>boom"));

    tap();
    EXPECT_FALSE(panel.isOpen());
    // Once a tap has closed the log, one near the top left corner opens it again, which also shows
    // that input still works after the error.
    driver().tap(Point{10, 10});
    EXPECT_TRUE(panel.isOpen());
}

} // namespace
} // namespace qv
