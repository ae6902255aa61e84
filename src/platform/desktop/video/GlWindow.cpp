#include "platform/desktop/video/GlWindow.h"

#include "platform/desktop/video/Surface.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace qv {
namespace {

constexpr PixelSize SMALLEST_WINDOW{320, 180};

[[noreturn]] void failWithSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps SDL's video running.
class VideoSystem final {
public:
    explicit VideoSystem(GlWindow::Place place) {
        if (place == GlWindow::Place::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to choose, SDL falls back on its offscreen driver, where nobody could play.
            const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
            SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11,kmsdrm");
        }
        // The screen saver is left alone until the application asks to keep the device awake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            failWithSdlError("cannot open a window, for want of a display");
        }
    }
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

struct GlWindow::Handles {
    explicit Handles(Place place) : video(place) {}

    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
};

GlWindow::GlWindow(const std::string& title, PixelSize size, Place place)
    : handles_(std::make_unique<Handles>(place)) {
    askForGles2();
    handles_->window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!handles_->window) {
        failWithSdlError("cannot open a window");
    }
    handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
    if (!handles_->context) {
        failWithSdlError("cannot start OpenGL ES 2.0");
    }
    if (place == Place::OnDisplay) {
        SDL_SetWindowMinimumSize(handles_->window.get(), SMALLEST_WINDOW.width,
                                 SMALLEST_WINDOW.height);
        // No text is ever typed, and an input method would swallow keys.
        SDL_StopTextInput();
    }
}

GlWindow::~GlWindow() = default;

PixelSize GlWindow::size() const {
    PixelSize size;
    SDL_GetWindowSize(handles_->window.get(), &size.width, &size.height);
    return size;
}

PixelSize GlWindow::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(handles_->window.get(), &size.width, &size.height);
    return size;
}

int GlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handles_->window.get()), &mode);
    return mode.refresh_rate;
}

void GlWindow::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(handles_->window.get(), surfaceOver(icon).get());
}

bool GlWindow::setVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

void GlWindow::finishDrawing() {
    glFinish();
}

void GlWindow::present() {
    SDL_GL_SwapWindow(handles_->window.get());
}

std::unique_ptr<GlWindow::SharedContext> GlWindow::shareContext() {
    class OnX11 final : public SharedContext {
    public:
        OnX11(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
        bool makeCurrent() override { return SDL_GL_MakeCurrent(window_, context_.get()) == 0; }
        void release() override {
            SDL_GL_MakeCurrent(nullptr, nullptr);
            // SDL keeps the current context in storage of the thread's own, which it frees by
            // itself only for threads that it started.
            SDL_TLSCleanup();
        }

    private:
        SDL_Window* window_;
        Handle<void, SDL_GL_DeleteContext> context_;
    };
    // Elsewhere a context on another thread needs a surface of its own: the window's may be current
    // on one thread only.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") {
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_Window* window = handles_->window.get();
    SDL_GLContext shared = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making it, SDL made it current here.
    SDL_GL_MakeCurrent(window, handles_->context.get());
    return shared != nullptr ? std::make_unique<OnX11>(window, shared) : nullptr;
}

} // namespace qv
