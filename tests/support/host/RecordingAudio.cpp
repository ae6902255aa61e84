/*
 * Records what would be played instead of playing it, and works out from the clock what would
 * still be heard. Loading yields a named sound, and playing one adds an entry to the history,
 * whose position gives the channel number. Entries stay after they stop or run out, so a test can
 * count past plays until it forgets the history.
 */
#include "support/host/RecordingAudio.h"

#include "platform/core/FileError.h"
#include "platform/desktop/audio/Sounds.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace qv {
namespace {

struct NamedSound final : Sound {
    NamedSound(std::string file, bool track) : path(std::move(file)), isTrack(track) {}

    /// The real file's length, read when first wanted; a fixture that is not on disk lasts 1 s.
    double seconds() const override {
        if (!length) {
            // Asks the real disk, not `files_`, so an overlay that covers a disk file gets the
            // length of the file on disk.
            length = std::filesystem::exists(path) ? StreamedSound(path).seconds() : 1;
        }
        return *length;
    }

    std::string path;
    bool isTrack;
    mutable std::optional<double> length;
};

} // namespace

std::vector<std::string> RecordingAudio::playedNames() const {
    std::vector<std::string> names;
    std::ranges::transform(history_, std::back_inserter(names), &Playing::name);
    return names;
}

int RecordingAudio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(history_, name, &Playing::name));
}

std::vector<RecordingAudio::Playing> RecordingAudio::sounding() const {
    const auto now = static_cast<double>(clock_.millis());
    std::vector<Playing> heard;
    std::ranges::copy_if(history_, std::back_inserter(heard),
                         [&](const Playing& each) { return !each.stopped && now < each.endsAt; });
    return heard;
}

bool RecordingAudio::isSounding(std::string_view name) const {
    return std::ranges::count(sounding(), name, &Playing::name) > 0;
}

void RecordingAudio::forgetHistory() {
    // The count carries on, so that channels handed out earlier are never given to new sounds.
    forgotten_ += std::exchange(history_, {}).size();
}

std::shared_ptr<Sound> RecordingAudio::loadEffect(const std::string& path) {
    return open(path, false);
}

std::shared_ptr<Sound> RecordingAudio::openTrack(const std::string& path) {
    return open(path, true);
}

std::optional<Channel> RecordingAudio::play(const std::shared_ptr<Sound>& sound,
                                            const PlayOptions& options) {
    if (full || !sound) {
        return std::nullopt;
    }
    // Throws `std::bad_cast` for a sound that was not made here.
    const auto& named = dynamic_cast<const NamedSound&>(*sound);
    const auto now = static_cast<double>(clock_.millis());
    // A 2 s sound played 3 times from 0.5 s lasts 5.5 s. A count below 1 plays once.
    const double seconds = named.seconds() * std::max(options.times, 1) - options.startSeconds;
    history_.push_back({std::filesystem::path(named.path).stem(), named.path, named.isTrack,
                        options, now, now + seconds * MILLIS_PER_SECOND});
    // Channels start at 1: with 3 entries forgotten and 2 in the history, the newest is channel 5.
    return Channel{forgotten_ + history_.size()};
}

void RecordingAudio::setVolume(Channel channel, double volume) {
    if (Playing* playing = find(channel)) {
        playing->options.volume = volume;
    }
}

void RecordingAudio::stop(Channel channel) {
    if (Playing* playing = find(channel)) {
        playing->stopped = true;
    }
}

void RecordingAudio::stopAll() {
    for (Playing& playing : history_) {
        playing.stopped = true;
    }
}

std::shared_ptr<Sound> RecordingAudio::open(const std::string& path, bool isTrack) const {
    if (!files_.exists(path)) {
        throw FileError(path, "cannot be opened");
    }
    return std::make_shared<NamedSound>(path, isTrack);
}

RecordingAudio::Playing* RecordingAudio::find(Channel channel) {
    // Reverses the numbering in `play`: with 3 forgotten, channel 5 is index 1. The forgotten
    // channel 3 would give -1, which wraps to a huge unsigned number and fails the range check.
    // Calls on forgotten or stopped channels therefore do nothing.
    const auto index = static_cast<std::size_t>(channel) - 1 - forgotten_;
    return index < history_.size() && !history_[index].stopped ? &history_[index] : nullptr;
}

} // namespace qv
