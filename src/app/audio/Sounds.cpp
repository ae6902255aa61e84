/*
 * Loads the effect files one by one, then plays them by name. Loading is a chain in which each
 * loadNext takes one file and posts the next call, until none is left and the ready callback runs.
 * After that p and playLooped share a path: pick chooses a file, and start plays it and keeps its
 * channel for stop. Effects are stored by file, so names that share a file also share its channel
 * and its repeat limits.
 */
#include "app/audio/Sounds.h"

#include "app/Console.h"
#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/host/Files.h"
#include "progress/MainModel.h"

namespace qv {

Sounds::Sounds(Context& c, Callback ready)
    : c(c), audio_(c.runtime.host.audio), ready_(std::move(ready)) {
    startLoads();
    c.timers.post(*this, [this] { loadNext(); });
}

void Sounds::startLoads() {
    std::vector<std::string> files = SoundsEnum::pathsToLoad();
    loads_.resize(files.size());
    // Runs backwards so that the first file requested is also the first that loadNext takes from
    // the end.
    for (std::size_t i = files.size(); i-- > 0;) {
        Load& load = loads_[i];
        load.file = std::move(files[i]);
        load.location = c.runtime.host.files.applicationPath(SOUND_DIR + load.file);
        load.sound = audio_.loadEffectLater(load.location);
    }
}

void Sounds::loadNext() {
    if (loads_.empty()) {
        warmUp();
        Console::logInfo("Sounds ready!");
        ready_();
        return;
    }
    Load load = std::move(loads_.back());
    loads_.pop_back();
    try {
        // The right side is evaluated first, so a load that throws adds no entry to effects_, and
        // pick later finds nothing for that file. The get call waits if the sound is not ready
        // yet.
        effects_[load.file].sound = load.sound.get();
    } catch (const FileError&) {
        Console::logError("No sound file:" + load.location);
    }
    c.timers.post(*this, [this] { loadNext(); });
}

void Sounds::warmUp() {
    for (const auto& [file, effect] : effects_) {
        // These channels are not stored, and the throttle times stay unset, so the first real play
        // still gets its full volume.
        audio_.play(effect.sound, {.volume = WARM_UP_VOLUME});
    }
}

void Sounds::p(const SoundName& sound, double volume) {
    Effects::value_type* file = pick(sound);
    // Throttling records the time of the play, so it is asked only once a file has been found.
    const double share = file != nullptr ? throttle(file->second) : 0;
    if (share > 0) {
        // For a volume of -0.8, a draw of 0.75 asks for 0.6, and a quiet repeat then plays at
        // 0.24.
        const double asked = volume < 0 ? c.random.between(0.5, 1) * -volume : volume;
        start(*file, {.volume = asked * share});
    }
}

void Sounds::playLooped(const SoundName& sound, double startFraction, bool restart) {
    Effects::value_type* file = pick(sound);
    if (file == nullptr || (!restart && file->second.channel)) {
        return;
    }
    // Must come before start, which overwrites the channel and would leave the old loop with
    // nothing to stop it by.
    stop(file->second);
    const double fraction = startFraction < 0 ? c.random.next() : startFraction;
    start(*file, {.startSeconds = fraction * file->second.sound->seconds(),
                  .times = PlayOptions::FOREVER});
}

void Sounds::stopPlayingLoop(const SoundName& sound) {
    // Any of the name's files may have been drawn when the loop began, so all of them are stopped.
    for (const std::string_view file : sound.files()) {
        if (const auto found = effects_.find(file); found != effects_.end()) {
            stop(found->second);
        }
    }
}

void Sounds::toggleSound() {
    enabled() = !enabled();
    if (!enabled()) {
        stopAll();
    }
}

void Sounds::suspend(bool active) {
    if (!active) {
        stopAll();
    }
}

Sounds::Effects::value_type* Sounds::pick(const SoundName& sound) {
    const auto files = sound.files();
    if (!enabled() || !c.runtime.isActive() || files.empty()) {
        return nullptr;
    }
    const auto found = effects_.find(files.size() > 1 ? c.random.pick(files) : files.front());
    return found == effects_.end() ? nullptr : &*found;
}

double Sounds::throttle(Effect& effect) const {
    const auto within = [this](std::optional<Millis> last, Millis gap) {
        return last && c.now - *last < gap;
    };
    // After a full play at 0 ms, a repeat at 20 is dropped, one at 50 is quiet, one at 80 is
    // dropped as only 30 after the quiet one, one at 100 is quiet again, and one at 120 is full.
    // Quiet plays do not move playTime, so a steady stream of repeats still gets a full play now
    // and then.
    if (!within(effect.playTime, PLAY_ONCE_GAP_QUIETLY)) {
        effect.playTime = c.now;
        return 1;
    }
    if (within(effect.playTime, PLAY_ONCE_GAP) ||
        within(effect.quietPlayTime, PLAY_ONCE_GAP_BETWEEN_QUIETLY)) {
        return 0;
    }
    effect.quietPlayTime = c.now;
    return QUIET_SHARE;
}

void Sounds::start(Effects::value_type& file, const PlayOptions& options) {
    if (const auto channel = audio_.play(file.second.sound, options)) {
        file.second.channel = channel;
    } else {
        Console::logWarning("cant' create soundchannel for sound", file.first);
    }
}

void Sounds::stop(Effect& effect) {
    if (const auto channel = std::exchange(effect.channel, std::nullopt)) {
        audio_.stop(*channel);
    }
}

void Sounds::stopAll() {
    for (auto& [file, effect] : effects_) {
        stop(effect);
    }
}

bool& Sounds::enabled() {
    return c.mainModel->settings.soundEnabled;
}

} // namespace qv
