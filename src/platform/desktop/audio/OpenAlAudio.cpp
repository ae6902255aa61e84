/*
 * Plays effects and tracks, each playing known by its channel number. A track gets its `Voice` at
 * once, while an effect waits as a cue until `update` makes one. `update` also feeds the voices
 * and drops those that have ended, so sound goes on only while it is called. Without a device,
 * `play` still gives out channels, but nothing is heard.
 */
#include "platform/desktop/audio/OpenAlAudio.h"

#include "platform/desktop/audio/SoundDevice.h"
#include "platform/desktop/audio/Voice.h"

#include <algorithm>

namespace qv {

OpenAlAudio::OpenAlAudio(Output output, unsigned threads) {
    if (threads > 0) {
        workers_.emplace(threads);
    }
    if (output == Output::Speakers) {
        device_ = SoundDevice::openSpeakers();
    } else if (output == Output::Loopback) {
        device_ = SoundDevice::openLoopback(LOOPBACK_RATE);
    }
}

OpenAlAudio::~OpenAlAudio() = default;

std::shared_ptr<Sound> OpenAlAudio::loadEffect(const std::string& path) {
    return std::make_shared<DecodedSound>(path, device_);
}

std::future<std::shared_ptr<Sound>> OpenAlAudio::loadEffectLater(const std::string& path) {
    if (!workers_) {
        return Audio::loadEffectLater(path);
    }
    // The job takes its own copy of the pointer, because `update` may reset `device_` while a
    // worker is decoding.
    return workers_->submit([path, device = device_]() -> std::shared_ptr<Sound> {
        return std::make_shared<DecodedSound>(path, device);
    });
}

std::shared_ptr<Sound> OpenAlAudio::openTrack(const std::string& path) {
    return std::make_shared<StreamedSound>(path);
}

std::optional<Channel> OpenAlAudio::play(const std::shared_ptr<Sound>& sound,
                                         const PlayOptions& options) {
    const auto* track = dynamic_cast<const StreamedSound*>(sound.get());
    if (!hasFreeChannel(track != nullptr)) {
        // Ended sounds hold their channels until an update, so one is made before the sound is
        // turned away.
        update();
    }
    if (!sound || !hasFreeChannel(track != nullptr)) {
        return std::nullopt;
    }
    // Numbers count up from 1 and are not reused, so a channel kept after its sound ended cannot
    // reach a later one.
    const Channel channel{++lastChannel_};
    if (device_ && track != nullptr) {
        voices_.emplace(channel, std::make_unique<Voice>(*track, options, device_));
    } else if (device_) {
        cues_.push_back({channel, sound, options});
    }
    return channel;
}

void OpenAlAudio::setVolume(Channel channel, double volume) {
    if (const auto found = voices_.find(channel); found != voices_.end()) {
        found->second->setVolume(volume);
    } else if (const auto cue = std::ranges::find(cues_, channel, &Cue::channel);
               cue != cues_.end()) {
        cue->options.volume = volume;
    }
}

void OpenAlAudio::stop(Channel channel) {
    voices_.erase(channel);
    std::erase_if(cues_, [channel](const Cue& cue) { return cue.channel == channel; });
}

void OpenAlAudio::stopAll() {
    voices_.clear();
    cues_.clear();
}

void OpenAlAudio::update() {
    if (device_ && !device_->isConnected()) {
        // Cleared before the device is let go, so that the voices delete their sources while its
        // context is current.
        stopAll();
        device_.reset();
    }
    for (const auto& [channel, effect, options] : cues_) {
        voices_.emplace(
            channel, std::make_unique<Voice>(dynamic_cast<const DecodedSound&>(*effect), options));
    }
    cues_.clear();
    std::erase_if(voices_, [](const auto& entry) { return !entry.second->feed(); });
}

std::vector<float> OpenAlAudio::mix(std::size_t frames) {
    constexpr std::size_t SAMPLES_BETWEEN_UPDATES = 2048;
    std::vector<float> samples(frames * 2);
    update();
    for (std::span rest(samples); device_ && !rest.empty();) {
        // Mixed in pieces, so that voices are refilled in between: 3000 frames are 6000 samples,
        // in pieces of 2048, 2048 and 1904.
        const std::size_t count = std::min(rest.size(), SAMPLES_BETWEEN_UPDATES);
        device_->mix(rest.first(count));
        rest = rest.subspan(count);
        update();
    }
    return samples;
}

bool OpenAlAudio::hasFreeChannel(bool forTrack) const {
    const auto busy = std::ranges::count_if(
        voices_, [&](const auto& entry) { return entry.second->isTrack() == forTrack; });
    // Waiting cues count too, as each becomes a voice at the next update: 30 voices and 2 cues
    // fill all 32 effect channels.
    return forTrack ? busy < TRACK_CHANNELS : busy + std::ssize(cues_) < EFFECT_CHANNELS;
}

} // namespace qv
