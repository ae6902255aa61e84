#pragma once

#include "platform/desktop/OpenSslCipher.h"
#include "platform/host/Host.h"
#include "platform/host/Pictures.h"
#include "platform/host/Renderer.h"
#include "support/host/FakeClock.h"
#include "support/host/FakeDevice.h"
#include "support/host/FakeRandom.h"
#include "support/host/MemoryFiles.h"
#include "support/host/RecordingAudio.h"

namespace qv {

class GlWindow;
class OpenAlAudio;

struct HeadlessOptions {
    std::uint64_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
    /// Draws with real GL, offscreen. Only one such host can live at a time.
    bool drawing = false;
    /// Mixes with real OpenAL instead of recording. Only one such host can live at a time.
    bool mixing = false;
};

/// A machine with no display, no sound card and no time of its own, on which the game runs the same
/// way every time. It outlives the runtimes started on it, and keeps their private storage.
class HeadlessHost final {
public:
    explicit HeadlessHost(const HeadlessOptions& chosen = {});
    ~HeadlessHost();

    Host host();
    /// The frame last rendered; needs `drawing`.
    Bitmap screen() const;
    /// Needs `mixing`.
    OpenAlAudio& mixer();
    /// Writes a PNG file to the real disk, making its folder if need be.
    void savePicture(const Bitmap& picture, const std::string& path) const;

    const HeadlessOptions options;
    FakeClock clock;
    FakeRandom random;
    MemoryFiles files;
    RecordingAudio audio;
    OpenSslCipher cipher;
    FakeDevice device;
    /// None is supported unless it is set before a runtime starts.
    OutsideServices services;

private:
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<OpenAlAudio> mixer_;
};

} // namespace qv
