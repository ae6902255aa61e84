#include "platform/desktop/audio/SoundDevice.h"

#include "platform/desktop/HeldBackErrors.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdio>

namespace qv {

std::shared_ptr<SoundDevice> SoundDevice::openSpeakers() {
    // The sounds are finished stereo, which simulated ears would only colour.
    const ALCint attributes[]{ALC_HRTF_SOFT, ALC_FALSE, 0};
    // Without a sound card, each library on the way down prints what it could not find. That is
    // no fault but a fact, which one line tells; what they print beside a working device is kept.
    HeldBackErrors reasons;
    auto speakers = start(alcOpenDevice(nullptr), attributes);
    if (!speakers) {
        reasons.drop();
        std::fputs("There is no sound device, so the game plays without sound\n", stderr);
    }
    return speakers;
}

std::shared_ptr<SoundDevice> SoundDevice::openLoopback(int rate) {
    const ALCint attributes[]{ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              rate,
                              0};
    return start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundDevice::SoundDevice(ALCdevice* device, const ALCint* attributes)
    : device_(device), context_(alcCreateContext(device, attributes)) {
    alcMakeContextCurrent(context_.get());
}

SoundDevice::~SoundDevice() {
    alcMakeContextCurrent(nullptr);
}

bool SoundDevice::isConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_.get(), ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void SoundDevice::mix(std::span<float> samples) {
    alcRenderSamplesSOFT(device_.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

std::shared_ptr<SoundDevice> SoundDevice::start(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    auto started = std::make_shared<SoundDevice>(device, attributes);
    return started->context_ ? started : nullptr;
}

} // namespace qv
