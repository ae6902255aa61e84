/*
 * Runs the start-up as a chain of callbacks: content, texts, splash loader, splash screen, model
 * and data, sounds, fonts, layouts. A step creates the services that the later ones reach through
 * this object, then passes its successor as the callback, so moving a creation to another step can
 * leave a service null where it is used. The chain ends with the layouts in place under the
 * splash, which stays until removeSplashScreen is called. Progress is reported to statistics along
 * the way, so gstats is created before the chain begins.
 */
#include "app/Context.h"

#include "app/Console.h"
#include "app/DebugConsole.h"
#include "app/GStats.h"
#include "app/assets/Assets.h"
#include "app/assets/Fonts.h"
#include "app/assets/Resources.h"
#include "app/assets/SkeletonAssets.h"
#include "app/audio/Music.h"
#include "app/audio/Sounds.h"
#include "app/content/Content.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/I18n.h"
#include "app/layouts/LayoutsManager.h"
#include "app/splash/SplashLoader.h"
#include "app/splash/SplashScreen.h"
#include "platform/Runtime.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementService.h"
#include "progress/social/FbNativeService.h"
#include "progress/social/LocalNotifications.h"
#include "progress/social/RateBox.h"
#include "progress/social/TwitterNativeAndroid.h"
#include "screens/WindowsManager.h"

namespace qv {
namespace {

constexpr double ROOT_ALPHA = 0.999;
constexpr double SPLASH_HOLD_SECONDS = 0.3;

// Where the splash bar stands after each step.
constexpr double BAR_MODEL = 0.1;
constexpr double BAR_SOUNDS_LOADING = 0.15;
constexpr double BAR_SOUNDS = 0.2;
constexpr double BAR_FONTS_LOADING = 0.25;
constexpr double BAR_FONTS = 0.3;

} // namespace

// The iOS flag is computed from device, so device must stay declared before it in the class. The
// frame clock reads 0 until the first ENTER_FRAME.
Context::Context(Runtime& platform)
    : runtime(platform), timers(platform.timers), tweens(platform.tweens),
      clock(platform.host.clock), random(platform.host.random), device(platform.host.device),
      iOS(device.manufacturer().find("iOS") != std::string::npos) {
    setAlpha(ROOT_ALPHA);
    notifications = std::make_unique<LocalNotifications>(*this);
    notifications->killAllNotifications();
    gstats = std::make_unique<GStats>(*this);
    rateBox = std::make_unique<RateBox>(*this);
    on(ENTER_FRAME, this, &Context::refreshNow);
}

Context::~Context() {
    // The scene uses the services, so it goes before them.
    removeChildren();
    // These members own their nodes too, so taking them out of the tree does not destroy them.
    layouts.reset();
    splashScreen_.reset();
}

void Context::start(Callback removeLogo) {
    removeLogoCallback_ = std::move(removeLogo);
    if (device.isDebugger()) {
        debugConsole = std::make_unique<DebugConsole>(*this);
    }
    runtime.errors.on(UncaughtErrors::UNCAUGHT_ERROR, this, &Context::logUncaught);
    trackStep("start");
    // The content is stored before init runs, because contentLoaded reads cnt and must find it set
    // even if init calls back directly.
    cnt = std::make_unique<Content>(*this, [this] { contentLoaded(); });
    cnt->init();
}

void Context::contentLoaded() {
    // Points into the content object, so defaults() may be called from here on and cnt must not be
    // replaced afterwards.
    defaults_ = &cnt->cntDefaultvalues->priv;
    i18n = std::make_unique<I18n>(*this);
    i18n->load([this] { oni18Loaded(); });
}

void Context::oni18Loaded() {
    splashLoader = std::make_unique<SplashLoader>(*this);
    splashLoader->load([this] { splashScreenReady(); });
    trackStep("contentLoaded");
}

void Context::splashScreenReady() {
    splashScreen_ = std::make_shared<SplashScreen>(*this, [this] { initializationStart(); });
    addChild(splashScreen_);
    trackStep("splashScreenReady");
}

void Context::initializationStart() {
    // The splash screen was added in the step before, so the start-up picture can go without
    // leaving the screen bare.
    removeLogoCallback_();
    mainModel = std::make_unique<MainModel>(*this);
    mainModel->init();
    achievementService = AchievementService::start(*this);
    assets = std::make_unique<Assets>(*this);
    skeletonAssets = std::make_unique<SkeletonAssets>(*this);
    collisionsData = std::make_unique<Resources>(*this);
    animationsData = std::make_unique<Resources>(*this);
    staticData = std::make_unique<Resources>(*this);
    splashScreen_->update(BAR_MODEL);
    trackStep("initializationStart");
    onAssetsLoaded();
}

void Context::onAssetsLoaded() {
    splashScreen_->update(BAR_SOUNDS_LOADING);
    s = std::make_unique<Sounds>(*this, [this] { onSoundsReady(); });
    trackStep("onAssetsLoaded");
}

void Context::onSoundsReady() {
    music = std::make_unique<Music>(*this);
    fb = std::make_unique<FbNativeService>(*this);
    twitterService = std::make_unique<TwitterNativeAndroid>(*this);
    splashScreen_->update(BAR_SOUNDS);
    trackStep("onSoundsReady");
    splashScreen_->update(BAR_FONTS_LOADING);
    fonts = std::make_unique<Fonts>(*this, [this] { onFontsReady(); });
}

void Context::onFontsReady() {
    splashScreen_->update(BAR_FONTS);
    Console::logInfo("Basic assets loaded - starting with layouts initialization...");
    layouts = std::make_shared<LayoutsManager>(*this);
    // Index 0 puts the layouts beneath the splash, which keeps covering them while they get ready.
    addChildAt(layouts, 0);
    splashScreen_->enterLoop();
    trackStep("onFontsReady");
}

// Schedules the removal once: a repeated call during the 0.3 seconds of hold finds splashRemoval_
// set, and a later one finds no splash. Without the first check a second onSplashRemoved would run
// on a null splashScreen_.
void Context::removeSplashScreen() {
    if (splashScreen_ && !splashRemoval_) {
        splashScreen_->update(1);
        splashRemoval_ =
            tweens.delayedCall(*this, SPLASH_HOLD_SECONDS, [this] { onSplashRemoved(); });
    }
}

void Context::onSplashRemoved() {
    rateBox->initRating();
    // The member is null before the node leaves the tree, so isSplashUp() already answers false;
    // the returned pointer keeps the screen alive until the statement ends.
    std::exchange(splashScreen_, nullptr)->removeFromParent();
    splashLoader.reset();
    windowsManager->enterMain();
    trackStep("onSplashRemoved");
    if (!mainModel->appEverLaunched) {
        gstats->trackView("FirstOpen");
    }
    // Up to here hits are dropped while the device is offline. From now on they are accepted
    // offline as well and wait for GStats::dispatch.
    gstats->switchManualDispatching(true);
}

void Context::trackStep(const char* step) {
    gstats->trackEvent("loading", "context", step);
}

void Context::refreshNow() {
    now = clock.millis();
}

// Rethrowing is the way to get at what an exception_ptr holds. A thrown value that does not derive
// from std::exception has no text to show, so it gets a fixed message. Both end up as error lines
// in the console.
void Context::logUncaught(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Console::logError("Got uncaught error:", known.what());
    } catch (...) {
        Console::logError("Got uncaught something: not a standard exception");
    }
}

} // namespace qv
