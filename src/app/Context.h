#pragma once

#include "platform/core/Timers.h"
#include "platform/display/Container.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/host/Random.h"
#include "platform/tween/Tweens.h"

#include <exception>

namespace qv {

class AchievementService;
class Assets;
class Content;
class DebugConsole;
class Engine;
class FbService;
class Fonts;
class GStats;
class I18n;
class LayoutsManager;
class LocalNotifications;
class MainModel;
class Music;
class RateBox;
class Resources;
class Runtime;
class SkeletonAssets;
class Sounds;
class SplashLoader;
class SplashScreen;
class TwitterService;
class WindowsManager;
struct DefaultValues;

/// The root of the display tree, and the way to every service of the game. `start` runs the
/// start-up chain; each service is null before its step and then lives as long as the context.
class Context final : public Container {
public:
    explicit Context(Runtime& platform);
    ~Context() override;

    /// `removeLogo` is called once the splash screen is up.
    void start(Callback removeLogo);
    /// Fills the splash bar and then opens the main window. Does nothing once the splash is gone.
    void removeSplashScreen();
    bool isSplashUp() const { return splashScreen_ != nullptr; }

    /// The content of defaultValues.json.
    const DefaultValues& defaults() const { return *defaults_; }

    Runtime& runtime;
    Timers& timers;
    Tweens& tweens;
    const Clock& clock;
    Random& random;
    Device& device;

    const bool iOS;
    /// The frame clock: `clock.millis()` as it stood when this frame began.
    Millis now = 0;

    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<GStats> gstats;
    std::unique_ptr<RateBox> rateBox;
    /// Stays null unless the runtime is a debugger.
    std::unique_ptr<DebugConsole> debugConsole;
    std::unique_ptr<Content> cnt;
    std::unique_ptr<I18n> i18n;
    std::unique_ptr<SplashLoader> splashLoader;
    std::unique_ptr<MainModel> mainModel;
    std::unique_ptr<AchievementService> achievementService;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<SkeletonAssets> skeletonAssets;
    std::unique_ptr<Resources> collisionsData;
    std::unique_ptr<Resources> animationsData;
    std::unique_ptr<Resources> staticData;
    std::unique_ptr<Sounds> s;
    std::unique_ptr<Music> music;
    std::unique_ptr<FbService> fb;
    std::unique_ptr<TwitterService> twitterService;
    std::unique_ptr<Fonts> fonts;
    std::shared_ptr<LayoutsManager> layouts;
    /// Both belong to the game layout.
    Engine* engine = nullptr;
    WindowsManager* windowsManager = nullptr;

private:
    void contentLoaded();
    void oni18Loaded();
    void splashScreenReady();
    void initializationStart();
    void onAssetsLoaded();
    void onSoundsReady();
    void onFontsReady();
    void onSplashRemoved();

    void trackStep(const char* step);
    void refreshNow();
    void logUncaught(const std::exception_ptr& error);

    const DefaultValues* defaults_ = nullptr;
    std::shared_ptr<SplashScreen> splashScreen_;
    Tween splashRemoval_;
    Callback removeLogoCallback_;
};

} // namespace qv
