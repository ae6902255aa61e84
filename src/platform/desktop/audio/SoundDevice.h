#pragma once

#include "platform/desktop/Handle.h"

#include <AL/alc.h>

#include <span>

namespace qv {

/// An OpenAL device whose context is current for as long as it lives. There is one at a time.
class SoundDevice final {
public:
    /// Null when the machine has none.
    static std::shared_ptr<SoundDevice> openSpeakers();
    /// One that mixes only when `mix` asks it to.
    static std::shared_ptr<SoundDevice> openLoopback(int rate);

    /// Takes over an open device.
    SoundDevice(ALCdevice* device, const ALCint* attributes);
    ~SoundDevice();

    /// False once it has been unplugged.
    bool isConnected() const;
    /// Fills interleaved stereo samples from a loopback device.
    void mix(std::span<float> samples);

private:
    static std::shared_ptr<SoundDevice> start(ALCdevice* device, const ALCint* attributes);

    Handle<ALCdevice, alcCloseDevice> device_;
    Handle<ALCcontext, alcDestroyContext> context_;
};

} // namespace qv
