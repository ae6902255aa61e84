/*
 * Sets up the overlay, then creates the game's context after a short timer and starts it. The
 * start-up picture covers the wait until the context calls logoScreenRemove. The console listener
 * spans the whole life of the object and passes errors to the device, the desktop notice and
 * statistics, as far as these exist at that moment. Activation and deactivation switch the display
 * on and off.
 */
#include "app/Quorvel.h"

#include "app/BuildSettings.h"
#include "app/ConsolePanel.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/StartupErrors.h"
#include "app/assets/ResourceLoader.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/display/Image.h"
#include "platform/display/StatsOverlay.h"
#include "platform/host/Device.h"

#include <algorithm>

namespace qv {
namespace {

constexpr const char* STARTUP_PICTURE = "media/app/startup.png";
constexpr Millis ROOT_DELAY = 10;
constexpr Millis DISPLAY_RESTART_DELAY = 500;

/// A phone's player never sees the log, and its start-up picture stays as it is.
bool isDesktop(const Device& device) {
    const std::string maker = device.manufacturer();
    return maker.find("Android") == std::string::npos && maker.find("iOS") == std::string::npos;
}

} // namespace

Quorvel::Quorvel(Runtime& runtime)
    : isDebugMode(runtime.host.device.isDebugger()), runtime_(runtime) {
    initApplication();
}

Quorvel::~Quorvel() {
    // Callbacks go first, so that none runs on a half-destroyed object. The nodes hang in trees
    // that belong to the runtime, which would otherwise keep them after this object is gone.
    cancelCallbacks();
    for (Node* node :
         std::initializer_list<Node*>{context_.get(), startupBitmap_.get(), startupErrors_.get(),
                                      consolePanel_.get(), monitor_.get()}) {
        if (node != nullptr) {
            node->removeFromParent();
        }
    }
}

void Quorvel::initApplication() {
    // Attached before anything else is set up, so errors logged by the following steps are
    // reported too.
    Console::inst().on(Console::LOGGED, this, &Quorvel::reportError);
    if (isDebugMode) {
        monitor_ = runtime_.overlay().add<StatsOverlay>(runtime_);
    }
    if (isDebugMode || BuildSettings::ENABLE_CONSOLE_IN_RELEASE) {
        consolePanel_ = runtime_.overlay().add<ConsolePanel>(runtime_);
    }
    runtime_.host.device.keepAwake();
    showStartupPicture();
    if (isDesktop(runtime_.host.device)) {
        // The notice asks hasStarted to learn when it can go, so the game itself need not know
        // about it.
        startupErrors_ =
            runtime_.overlay().add<StartupErrors>(runtime_, [this] { return hasStarted(); });
    }
    runtime_.stage().on(Stage::RESIZE, this, &Quorvel::onResize);
    runtime_.timers.after(*this, ROOT_DELAY, [this] { createRoot(); });
}

// The picture is optional: if its file fails to load, startupBitmap_ stays null and the start goes
// on. The message is a warning and not an error, so it does not open the console panel.
void Quorvel::showStartupPicture() {
    try {
        Bitmap picture = readPicture(runtime_.host, STARTUP_PICTURE);
        startupBitmap_ = std::make_shared<Image>(
            Texture(runtime_.host.renderer.createTexture(std::move(picture), {})));
    } catch (const FileError&) {
        Console::logWarning("Can't create background!");
        return;
    }
    // Index 0 keeps the picture below the statistics and the console panel, which were added
    // earlier.
    runtime_.overlay().addChildAt(startupBitmap_, 0);
    fitStartupPicture();
    Console::logInfo("Background created successfuly!");
}

void Quorvel::fitStartupPicture() {
    if (!startupBitmap_) {
        return;
    }
    Image& picture = *startupBitmap_;
    const double width = runtime_.stage().stageWidth();
    const double height = runtime_.stage().stageHeight();
    // The smaller ratio decides, so the picture fits both ways. A 500 by 200 picture on a 1000 by
    // 800 stage has ratios 2 and 4, is scaled by 1.8 to 900 by 360, and is placed at 50, 220.
    picture.setScale(STARTUP_IMAGE_SCREEN_FILL * std::min(width / picture.texture().width(),
                                                          height / picture.texture().height()));
    picture.setPosition(roundHalfUp((width - picture.width()) / 2),
                        roundHalfUp((height - picture.height()) / 2));
}

bool Quorvel::hasStarted() const {
    // The layouts must be checked as well, because isSplashUp() is also false before the splash
    // has been created.
    return context_ && context_->layouts && !context_->isSplashUp();
}

void Quorvel::logoScreenRemove() {
    if (startupBitmap_) {
        // Clearing the member makes a second call harmless and lets later resizes skip the
        // picture.
        std::exchange(startupBitmap_, nullptr)->removeFromParent();
    }
}

void Quorvel::createRoot() {
    Console::logWarning("Stage size:", runtime_.stage().stageWidth(),
                        runtime_.stage().stageHeight());
    runtime_.on(Runtime::ACTIVATE, this, &Quorvel::onActivate);
    runtime_.on(Runtime::DEACTIVATE, this, &Quorvel::onDeactivate);
    // Stored before start runs, because an error logged during the start is tracked through
    // context_.
    context_ = std::make_shared<Context>(runtime_);
    runtime_.setRoot(context_);
    context_->start(guarded([this] { logoScreenRemove(); }));
}

void Quorvel::onResize() {
    Console::logInfo("Handle stage's ResizeEvent. Setting viewPort size:",
                     runtime_.stage().stageWidth(), runtime_.stage().stageHeight());
    fitStartupPicture();
}

void Quorvel::onActivate() {
    // Waits half a second before the display runs again. The timer is kept so that going back to
    // the background within that time can cancel it; otherwise it would switch the display on
    // there.
    restart_ = runtime_.timers.after(*this, DISPLAY_RESTART_DELAY,
                                     [this] { runtime_.setDisplayRunning(true); });
}

void Quorvel::onDeactivate() {
    runtime_.timers.cancel(restart_);
    runtime_.setDisplayRunning(false);
}

void Quorvel::reportError(const LogLine& line) {
    if (line.level != LogLevel::Error) {
        return;
    }
    runtime_.host.device.printError(line.text);
    // The notice takes itself off the overlay once the game has started, while this pointer stays
    // set. The parent tells whether it is still shown.
    if (startupErrors_ && startupErrors_->parent() != nullptr) {
        startupErrors_->addLine(line.text);
    }
    // Errors go to statistics only without a console panel, and only once the context exists. The
    // context's constructor creates gstats, so it needs no check of its own.
    if (!consolePanel_ && context_) {
        context_->gstats->trackEvent("error", "log", line.text);
    }
}

} // namespace qv
