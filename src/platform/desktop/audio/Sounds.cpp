/*
 * Prepares sounds for playing. A decoded sound is read whole and copied into an OpenAL buffer,
 * while a streamed one is opened only to measure it.
 */
#include "platform/desktop/audio/Sounds.h"

#include "platform/core/FileError.h"
#include "platform/desktop/audio/Mp3Decoder.h"

#include <AL/al.h>

namespace qv {

SampleBuffer::SampleBuffer(std::shared_ptr<SoundDevice> device,
                           std::span<const std::int16_t> samples, int rate)
    : device_(std::move(device)) {
    alGenBuffers(1, &name_);
    alBufferData(name_, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
}

SampleBuffer::~SampleBuffer() {
    // `device_` is released only after this body, so the device is still open here.
    alDeleteBuffers(1, &name_);
}

DecodedSound::DecodedSound(const std::string& path, const std::shared_ptr<SoundDevice>& device) {
    Mp3Decoder decoder(path);
    const auto oneSecond = static_cast<std::size_t>(decoder.rate());
    std::vector<std::int16_t> samples;
    // The length in the file's header is not trusted with an allocation.
    while (decoder.read(samples, oneSecond) == oneSecond) {
    }
    if (samples.empty()) {
        throw FileError(path, "holds no sound");
    }
    // 88200 samples over 2 channels at 44100 a second make 1 second.
    seconds_ = static_cast<double>(samples.size()) / Mp3Decoder::CHANNELS / decoder.rate();
    if (device) {
        buffer_ = std::make_shared<SampleBuffer>(device, samples, decoder.rate());
    }
}

// Opening the file here makes a missing or broken one throw now, not when it is first played.
StreamedSound::StreamedSound(std::string path)
    : path_(std::move(path)), seconds_(Mp3Decoder(path_).seconds()) {}

} // namespace qv
