#pragma once

#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace qv {

/// An effect or a track, ready to play. A channel keeps its sound alive.
class Sound {
public:
    virtual ~Sound() = default;

    virtual double seconds() const = 0;
};

/// Names one playing of a sound. It stays safe to use, and does nothing, once that has ended.
enum class Channel : std::uint64_t {};

struct PlayOptions {
    static constexpr int FOREVER = std::numeric_limits<int>::max();

    double volume = 1;
    /// Where the first pass starts.
    double startSeconds = 0;
    /// How often the sound is heard in all.
    int times = 1;
};

/// Plays mp3 files. Without a sound device every call still works, silently.
class Audio {
public:
    virtual ~Audio() = default;

    /// Decodes the whole file now; throws `FileError`.
    virtual std::shared_ptr<Sound> loadEffect(const std::string& path) = 0;
    /// The same, perhaps on another thread while the caller goes on; the future throws what
    /// loading would. Here the work waits for the first look at the future.
    virtual std::future<std::shared_ptr<Sound>> loadEffectLater(const std::string& path) {
        return std::async(std::launch::deferred, [this, path] { return loadEffect(path); });
    }
    /// Opens a file that is decoded as it plays and loops without a gap; throws `FileError`. It
    /// may play on several channels at once, and effects never take the channels of tracks.
    virtual std::shared_ptr<Sound> openTrack(const std::string& path) = 0;

    /// None when every channel is busy.
    virtual std::optional<Channel> play(const std::shared_ptr<Sound>& sound,
                                        const PlayOptions& options) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace qv
