#include "platform/PlatformFixtures.h"
#include "platform/desktop/video/GlRenderer.h"
#include "platform/desktop/video/GlWindow.h"
#include "support/ScratchFolder.h"
#include "whole/VirtualDisplay.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>

// D-Bus keeps a little of what it takes when SDL connects to it for the display; all else that
// leaks shows.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// The GL contexts made and not yet deleted. The driver keeps every context that it has made
// within reach, so the leak check would not see one that is never deleted; this count does.
std::atomic<int> liveContexts{0};

template <class Function>
Function* sdlsOwn(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// These take the place of SDL's own in this program, and hand each call on to it.
struct SDL_Window;
using SDL_GLContext = void*;

extern "C" SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    static auto* const create = sdlsOwn<decltype(SDL_GL_CreateContext)>("SDL_GL_CreateContext");
    SDL_GLContext context = create(window);
    liveContexts += context != nullptr ? 1 : 0;
    return context;
}

extern "C" void SDL_GL_DeleteContext(SDL_GLContext context) {
    static auto* const remove = sdlsOwn<decltype(SDL_GL_DeleteContext)>("SDL_GL_DeleteContext");
    liveContexts -= context != nullptr ? 1 : 0;
    remove(context);
}

namespace qv {
namespace {

// The smallest window there is.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;

void drawAcrossTheScreen(GlRenderer& renderer, const GpuTexture& texture) {
    constexpr Pixel WHITE{255, 255, 255, 255};
    const std::array<Vertex, 4> corners{{{0, 0, 0, 0, WHITE},
                                         {WIDTH, 0, 1, 0, WHITE},
                                         {0, HEIGHT, 0, 1, WHITE},
                                         {WIDTH, HEIGHT, 1, 1, WHITE}}};
    renderer.draw({.texture = &texture}, corners);
}

void drawWhileUploading(GlWindow& window, GlRenderer& renderer) {
    ASSERT_TRUE(renderer.uploadsOnAThreadOfItsOwn());
    // The window has room to draw in from when it is first shown.
    window.present();

    // Large enough that uploading takes a while, and drawn the moment it is made.
    for (int i = 0; i < 12; ++i) {
        const auto shade = static_cast<std::uint8_t>(20 * i);
        const Pixel colour{shade, static_cast<std::uint8_t>(255 - shade), 90, 255};
        const auto texture =
            renderer.createTexture(filledBitmap(1500 + i, 900, colour), {.mipmaps = i % 2 == 0});
        renderer.beginFrame(WIDTH, HEIGHT, 0x000000);
        drawAcrossTheScreen(renderer, *texture);
        renderer.endFrame();
        EXPECT_EQ(renderer.readFrame().at(WIDTH / 2, HEIGHT / 2), colour) << i;
        window.present();
    }
    // A kind not drawn before has its shader compiled while the pixels go up, by a draw in the
    // corner that leaves nothing there. A large picture ahead of it keeps the uploader busy, so
    // that its pixels are surely still on their way when it is drawn.
    const int compiledBefore = renderer.shaderWarmer().compiledWhileUploading();
    const auto ahead = renderer.createTexture(filledBitmap(4096, 2048), {.mipmaps = true});
    const auto texture = renderer.createTexture(filledBitmap(2048, 1024, {0, 0, 255, 255}), {});
    renderer.beginFrame(WIDTH, HEIGHT, 0x336699);
    constexpr Pixel WHITE{255, 255, 255, 255};
    const std::array<Vertex, 4> rightHalf{{{WIDTH / 2, 0, 0, 0, WHITE},
                                           {WIDTH, 0, 1, 0, WHITE},
                                           {WIDTH / 2, HEIGHT, 0, 1, WHITE},
                                           {WIDTH, HEIGHT, 1, 1, WHITE}}};
    renderer.draw({.texture = texture.get()}, rightHalf);
    renderer.endFrame();
    EXPECT_EQ(renderer.shaderWarmer().compiledWhileUploading(), compiledBefore + 1);
    const Bitmap frame = renderer.readFrame();
    EXPECT_EQ(frame.at(0, 0), (Pixel{0x33, 0x66, 0x99, 255}));
    EXPECT_EQ(frame.at(WIDTH - 1, HEIGHT - 1), (Pixel{0, 0, 255, 255}));
    window.present();

    // Let go of before it was ever drawn, while it may still be on its way.
    renderer.createTexture(filledBitmap(2048, 2048), {.mipmaps = true});
}

TEST(UploadsBesideTheWindow, EachTextureShowsInTheFirstFrameThatDrawsItAndBothContextsGo) {
    const ScratchFolder scratch;
    const VirtualDisplay display(scratch.path, WIDTH, HEIGHT);
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const int contextsBefore = liveContexts;
    {
        GlWindow window("", {WIDTH, HEIGHT}, GlWindow::Place::OnDisplay);
        GlRenderer renderer(window);
        EXPECT_EQ(liveContexts, contextsBefore + 2) << "the window's and the uploader's";
        drawWhileUploading(window, renderer);
    }
    EXPECT_EQ(liveContexts, contextsBefore) << "a GL context was never deleted";
}

} // namespace
} // namespace qv
