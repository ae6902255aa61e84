/*
 * Puts together the machine that a runtime starts on, from real GL and OpenAL parts or from blind
 * and recording ones, as the options say. The constructor makes that choice once, and `host()`
 * then hands out the chosen parts. The accessors that need a real part throw `std::logic_error`
 * when its option was off.
 */
#include "support/HeadlessHost.h"

#include "platform/desktop/audio/OpenAlAudio.h"
#include "platform/desktop/video/GlRenderer.h"
#include "platform/desktop/video/GlWindow.h"
#include "support/host/BlindRenderer.h"

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded. Once unloaded, all that its globals point at would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace qv {

HeadlessHost::HeadlessHost(const HeadlessOptions& chosen)
    : options(chosen), random(chosen.seed), audio(files, clock) {
    if (options.drawing) {
        window_ = std::make_unique<GlWindow>(
            "", PixelSize{options.screenWidth, options.screenHeight}, GlWindow::Place::Offscreen);
        // The renderer is given the window, so the window is made first. Members are destroyed in
        // reverse order, so it also outlives the renderer.
        renderer_ = std::make_unique<GlRenderer>(*window_);
        pictures_ = std::make_unique<SdlPictures>();
    } else {
        renderer_ = std::make_unique<BlindRenderer>();
        pictures_ = std::make_unique<BlindPictures>();
    }
    if (options.mixing) {
        mixer_ = std::make_unique<OpenAlAudio>(OpenAlAudio::Output::Loopback);
    }
}

HeadlessHost::~HeadlessHost() = default;

Host HeadlessHost::host() {
    // A mixer, if there is one, takes the place of the recorder.
    Audio& heard = mixer_ ? static_cast<Audio&>(*mixer_) : audio;
    return {clock, random, files, *pictures_, *renderer_, heard, cipher, device, services};
}

Bitmap HeadlessHost::screen() const {
    if (!options.drawing) {
        throw std::logic_error("This host was made without the option `drawing`");
    }
    // The cast holds because `drawing` made this a `GlRenderer` in the constructor.
    return static_cast<const GlRenderer&>(*renderer_).readFrame();
}

OpenAlAudio& HeadlessHost::mixer() {
    if (!mixer_) {
        throw std::logic_error("This host was made without the option `mixing`");
    }
    return *mixer_;
}

void HeadlessHost::savePicture(const Bitmap& picture, const std::string& path) const {
    // Bypasses `files`, which would keep the picture in memory.
    DiskFiles(".", ".").write(path, pictures_->encodePng(picture));
}

} // namespace qv
