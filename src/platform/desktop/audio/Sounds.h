#pragma once

#include "platform/host/Audio.h"

#include <span>

namespace qv {

class SoundDevice;

/// Stereo samples in a sound device's memory. It keeps the device open.
class SampleBuffer final {
public:
    SampleBuffer(std::shared_ptr<SoundDevice> device, std::span<const std::int16_t> samples,
                 int rate);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    unsigned name() const { return name_; }

private:
    std::shared_ptr<SoundDevice> device_;
    unsigned name_ = 0;
};

/// A sound that is decoded once, whole.
class DecodedSound final : public Sound {
public:
    DecodedSound(const std::string& path, const std::shared_ptr<SoundDevice>& device);

    double seconds() const override { return seconds_; }
    /// Null when there was no device to load it into.
    const std::shared_ptr<SampleBuffer>& buffer() const { return buffer_; }

private:
    double seconds_ = 0;
    std::shared_ptr<SampleBuffer> buffer_;
};

/// A sound that each playing decodes from its file.
class StreamedSound final : public Sound {
public:
    explicit StreamedSound(std::string path);

    double seconds() const override { return seconds_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    double seconds_;
};

} // namespace qv
