#include "platform/desktop/DesktopHost.h"

#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/OutsideEnds.h"

#include <SDL_events.h>
#include <malloc.h>

#include <random>
#include <thread>

namespace qv {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Pictures and sound effects are decoded on this many threads beside the application's own. More
// would hold more pictures in memory at once, for little gain: the loads of one step are few. The
// effects are small, but start-up waits for all 64 of them at once.
constexpr unsigned PICTURE_THREADS = 3;
constexpr unsigned SOUND_THREADS = 4;

// While the display is stopped, events, tweens and audio are served this often.
constexpr std::chrono::milliseconds IDLE_WAKE_INTERVAL{50};

/// Every thread takes its memory from one heap; otherwise each thread that decodes would keep what
/// it freed in a heap of its own. A thread is given its heap when it first takes memory, so this
/// must come before any thread starts.
void shareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

/// Memory fresh from the system is slow to touch, so small blocks are kept for reuse. Pictures are
/// not: they are decoded side by side, and what they left behind would raise the peak. Most of
/// the touching of their fresh memory falls on the threads that decode them. This holds for every
/// thread from the moment it is set, and is set once the GL driver has started: the driver's
/// start, under the library's own rule, takes 10 to 30 ms less of the main thread.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int LARGEST_KEPT_BLOCK = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGEST_KEPT_BLOCK);
    mallopt(M_TRIM_THRESHOLD, 3 * LARGEST_KEPT_BLOCK);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool isWindowEvent(const SDL_Event& event, SDL_WindowEventID kind) {
    return event.type == SDL_WINDOWEVENT && event.window.event == kind;
}

/// Whether a turn is due within `millis` from now.
bool hasTurnsWaiting(const Runtime& runtime, Millis millis = 0) {
    const auto deadline = runtime.timers.nextDeadline();
    return deadline && *deadline <= runtime.host.clock.millis() + millis;
}

void sleepUntilNeeded(const Runtime& runtime, const FramePacer& pacer) {
    const auto now = SteadyClock::now();
    auto wake = runtime.isDisplayRunning() ? pacer.nextFrame() : now + IDLE_WAKE_INTERVAL;
    if (const auto deadline = runtime.timers.nextDeadline()) {
        const std::chrono::milliseconds wait(*deadline - runtime.host.clock.millis());
        wake = std::min(wake, now + std::min(wait, IDLE_WAKE_INTERVAL));
    }
    std::this_thread::sleep_until(wake);
}

} // namespace

DesktopHost::DesktopHost(const DesktopSettings& settings)
    : storageLock_(DiskFiles::installed(settings.maker, settings.application).storagePath("")),
      random_(std::random_device()()),
      window_(settings.title, settings.windowSize, GlWindow::Place::OnDisplay), renderer_(window_),
      files_(DiskFiles::installed(settings.maker, settings.application)),
      pictures_(PICTURE_THREADS), audio_(OpenAlAudio::Output::Speakers, SOUND_THREADS) {
    keepFreedMemory();
    setIcon(files_.applicationPath(settings.iconPath));
    matchVsyncToDisplay();
}

DesktopHost::OneHeap::OneHeap() {
    shareOneHeap();
}

Host DesktopHost::host() {
    return {clock_, random_, files_, pictures_, renderer_, audio_, cipher_, device_, {}};
}

void DesktopHost::run(Runtime& runtime) {
    runUntil(runtime, [] { return false; });
}

void DesktopHost::runUntil(Runtime& runtime, const std::function<bool()>& done) {
    DesktopInput input(window_, runtime);
    OutsideEnds outsideEnds(runtime);
    FramePacer pacer;
    bool wasLoading = false;
    while (!runtime.hasExited()) {
        bool uncovered = false;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            input.handle(event);
            uncovered = uncovered || isWindowEvent(event, SDL_WINDOWEVENT_EXPOSED) ||
                        isWindowEvent(event, SDL_WINDOWEVENT_SIZE_CHANGED);
            if (isWindowEvent(event, SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
                matchVsyncToDisplay();
            }
        }
        outsideEnds.serve();
        runtime.runTurns();
        const bool loading = hasTurnsWaiting(runtime);
        if (std::exchange(wasLoading, loading) && !loading) {
            returnFreedMemory();
        }

        const auto now = SteadyClock::now();
        const bool frameDue = now >= pacer.nextFrame();
        if (frameDue) {
            pacer.frameBegan(now);
            runtime.advanceFrame();
        }
        audio_.update();
        if (runtime.isDisplayRunning() ? frameDue : uncovered) {
            runtime.render();
            if (!vsync_ && !loading) {
                holdFrameBack(pacer);
            }
            window_.present();
            // A shader takes a few frames' time to compile, which would hold up what falls due.
            constexpr Millis QUIET_MILLIS = 100;
            if (!hasTurnsWaiting(runtime, QUIET_MILLIS)) {
                renderer_.prepareWhatWasPutOff();
            }
        }
        if (frameDue && done()) {
            return;
        }
        sleepUntilNeeded(runtime, pacer);
    }
}

void DesktopHost::holdFrameBack(FramePacer& pacer) {
    window_.finishDrawing();
    std::this_thread::sleep_until(pacer.frameDrawn(SteadyClock::now()));
}

void DesktopHost::setIcon(const std::string& path) {
    try {
        window_.setIcon(pictures_.decode(files_.read(path), path));
    } catch (const FileError& error) {
        device_.printError(error.what());
    }
}

void DesktopHost::matchVsyncToDisplay() {
    vsync_ = window_.setVsync(FramePacer::suitsVsync(window_.refreshRate()));
}

} // namespace qv
