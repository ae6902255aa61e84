#pragma once

#include "platform/host/Audio.h"

#include <vector>

namespace qv {

class Clock;
class Files;

/// Audio that makes no sound and remembers every playing. Sounds end by the clock.
class RecordingAudio final : public Audio {
public:
    struct Playing {
        /// The file's name without folder and extension.
        std::string name;
        std::string path;
        bool isTrack = false;
        /// As it was started, but with its latest volume.
        PlayOptions options;
        /// In milliseconds on the host's clock.
        double startedAt = 0;
        double endsAt = 0;
        bool stopped = false;
    };

    RecordingAudio(const Files& files, const Clock& clock) : files_(files), clock_(clock) {}

    /// Every playing so far, oldest first.
    const std::vector<Playing>& history() const { return history_; }
    std::vector<std::string> playedNames() const;
    int timesPlayed(std::string_view name) const;
    /// Those that have neither ended nor been stopped.
    std::vector<Playing> sounding() const;
    bool isSounding(std::string_view name) const;
    /// Keeps a long game's memory flat. What is sounding is forgotten too.
    void forgetHistory();

    /// While set, `play` finds no free channel.
    bool full = false;

    std::shared_ptr<Sound> loadEffect(const std::string& path) override;
    std::shared_ptr<Sound> openTrack(const std::string& path) override;
    std::optional<Channel> play(const std::shared_ptr<Sound>& sound,
                                const PlayOptions& options) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

private:
    std::shared_ptr<Sound> open(const std::string& path, bool isTrack) const;
    Playing* find(Channel channel);

    const Files& files_;
    const Clock& clock_;
    std::vector<Playing> history_;
    std::size_t forgotten_ = 0;
};

} // namespace qv
