#pragma once

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/OpenSslCipher.h"
#include "platform/desktop/SeededRandom.h"
#include "platform/desktop/StorageLock.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/audio/OpenAlAudio.h"
#include "platform/desktop/video/GlRenderer.h"
#include "platform/desktop/video/GlWindow.h"
#include "platform/desktop/video/SdlPictures.h"
#include "platform/host/Host.h"

namespace qv {

class FramePacer;
class Runtime;

struct DesktopSettings {
    std::string title;
    PixelSize windowSize;
    /// Relative to the application folder.
    std::string iconPath;
    /// These two name the folder of the private storage.
    std::string maker;
    std::string application;
};

/// A Linux desktop as a host: a window, the sound card, the disk, and the loop that serves them.
class DesktopHost final {
public:
    /// Throws `std::runtime_error` when there is no window or no OpenGL to be had, and
    /// `StorageLock::AlreadyHeld`, before anything is read or shown, when another copy of the
    /// game uses the same private storage.
    explicit DesktopHost(const DesktopSettings& settings);

    Host host();
    /// The window's size in pixels. A stage keeps its size when the window is resized later.
    PixelSize screenSize() const { return window_.pixelSize(); }
    /// Serves the runtime until it exits.
    void run(Runtime& runtime);
    /// The same, but it also returns once `done`, which is asked after every frame, says so.
    void runUntil(Runtime& runtime, const std::function<bool()>& done);

private:
    void holdFrameBack(FramePacer& pacer);
    void setIcon(const std::string& path);
    void matchVsyncToDisplay();

    /// Has every thread share one heap. First, before any thread starts, the GL driver's among
    /// them: a thread that has taken memory before then keeps a heap of its own.
    struct OneHeap {
        OneHeap();
    };

    OneHeap oneHeap_;
    // Before anything else is read or written, so that a second copy stops untouched.
    StorageLock storageLock_;
    SystemClock clock_;
    SeededRandom random_;
    GlWindow window_;
    GlRenderer renderer_;
    DiskFiles files_;
    SdlPictures pictures_;
    OpenAlAudio audio_;
    OpenSslCipher cipher_;
    DesktopDevice device_;
    bool vsync_ = false;
};

} // namespace qv
