#include "platform/desktop/audio/Voice.h"

#include "platform/desktop/audio/Mp3Decoder.h"

#include <AL/al.h>

#include <algorithm>

namespace qv {
namespace {

// Two seconds of a track are queued, which outlasts any stall of the main loop while it loads.
constexpr std::size_t QUEUED_BUFFERS = 16;
constexpr std::size_t TRACK_BUFFERS_PER_SECOND = 8;

/// Cuts a track into buffers, going straight from its last sample to its first between passes.
class TrackReader final {
public:
    TrackReader(const StreamedSound& track, const PlayOptions& options,
                std::shared_ptr<SoundDevice> device)
        : device_(std::move(device)), decoder_(std::make_shared<Mp3Decoder>(track.path())),
          passesLeft_(std::max(options.times, 1)) {
        decoder_->seek(options.startSeconds);
    }

    std::shared_ptr<SampleBuffer> operator()() {
        std::vector<std::int16_t> samples;
        std::size_t wanted = decoder_->rate() / TRACK_BUFFERS_PER_SECOND;
        bool rewound = false;
        while (passesLeft_ > 0) {
            const std::size_t got = decoder_->read(samples, wanted);
            wanted -= got;
            if (wanted == 0) {
                break;
            }
            // A file that gives nothing even from its start would be rewound for ever.
            passesLeft_ = rewound && got == 0 ? 0 : passesLeft_ - 1;
            decoder_->seek(0);
            rewound = true;
        }
        return samples.empty() ? nullptr
                               : std::make_shared<SampleBuffer>(device_, samples, decoder_->rate());
    }

private:
    std::shared_ptr<SoundDevice> device_;
    // Shared only because a std::function must be able to copy what it holds.
    std::shared_ptr<Mp3Decoder> decoder_;
    int passesLeft_;
};

auto repeating(std::shared_ptr<SampleBuffer> buffer, int times) {
    return [buffer = std::move(buffer), left = std::int64_t{std::max(times, 1)}]() mutable {
        return left-- > 0 ? buffer : nullptr;
    };
}

} // namespace

Voice::Voice(const DecodedSound& effect, const PlayOptions& options)
    : Voice(repeating(effect.buffer(), options.times), false, options.volume) {
    if (options.startSeconds > 0) {
        // OpenAL ignores an offset beyond the end, and would play the whole sound.
        constexpr double LAST_MOMENT = 0.001;
        const double start = std::min(options.startSeconds, effect.seconds() - LAST_MOMENT);
        alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(start));
    }
    alSourcePlay(source_);
}

Voice::Voice(const StreamedSound& track, const PlayOptions& options,
             std::shared_ptr<SoundDevice> device)
    : Voice(TrackReader(track, options, std::move(device)), true, options.volume) {
    alSourcePlay(source_);
}

Voice::Voice(Supply supply, bool track, double volume) : supply_(std::move(supply)), track_(track) {
    alGenSources(1, &source_);
    setVolume(volume);
    fillQueue();
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
}

void Voice::setVolume(double volume) {
    alSourcef(source_, AL_GAIN, volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0);
}

bool Voice::feed() {
    // Asked first: a source that stopped a moment later would replay buffers still in its queue.
    const bool ranDry = sourceValue(AL_SOURCE_STATE) != AL_PLAYING;
    for (int heard = sourceValue(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source_, 1, &name);
        queue_.pop_front();
    }
    fillQueue();
    if (ranDry && !queue_.empty()) {
        alSourcePlay(source_);
    }
    return !queue_.empty();
}

void Voice::fillQueue() {
    while (queue_.size() < QUEUED_BUFFERS) {
        auto buffer = supply_();
        if (!buffer) {
            return;
        }
        const ALuint name = buffer->name();
        alSourceQueueBuffers(source_, 1, &name);
        queue_.push_back(std::move(buffer));
    }
}

int Voice::sourceValue(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

} // namespace qv
