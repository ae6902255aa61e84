#include "platform/PlatformFixtures.h"
#include "platform/desktop/video/GlRenderer.h"
#include "platform/desktop/video/GlWindow.h"
#include "support/ScratchFolder.h"
#include "whole/VirtualDisplay.h"

#include <cstdlib>

// D-Bus and SDL keep a little of what they take for a display and for each thread that draws;
// the game's own leaks still show.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libSDL2-2.0.so\n";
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

TEST(UploadsBesideTheWindow, EachTextureShowsInTheFirstFrameThatDrawsIt) {
    const ScratchFolder scratch;
    const VirtualDisplay display(scratch.path, WIDTH, HEIGHT);
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    GlWindow window("", {WIDTH, HEIGHT}, GlWindow::Place::OnDisplay);
    GlRenderer renderer(window);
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

} // namespace
} // namespace qv
