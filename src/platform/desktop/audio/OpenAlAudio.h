#pragma once

#include "platform/desktop/WorkerPool.h"
#include "platform/host/Audio.h"

#include <map>
#include <vector>

namespace qv {

class SoundDevice;
class Voice;

/// Mixes with OpenAL what libmpg123 decodes.
class OpenAlAudio final : public Audio {
public:
    static constexpr int EFFECT_CHANNELS = 32;
    static constexpr int TRACK_CHANNELS = 4;
    static constexpr int LOOPBACK_RATE = 44100;

    enum class Output {
        /// Silent when the machine has none.
        Speakers,
        /// Heard only through `mix`.
        Loopback,
        None,
    };

    /// With no threads, effects that are loaded later are decoded when they are first asked for.
    explicit OpenAlAudio(Output output, unsigned threads = 0);
    ~OpenAlAudio() override;

    std::shared_ptr<Sound> loadEffect(const std::string& path) override;
    std::future<std::shared_ptr<Sound>> loadEffectLater(const std::string& path) override;
    std::shared_ptr<Sound> openTrack(const std::string& path) override;

    std::optional<Channel> play(const std::shared_ptr<Sound>& sound,
                                const PlayOptions& options) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

    /// Starts the effects played since the last call, keeps tracks and repeats going, and frees the
    /// channels of ended sounds. Call it every frame.
    void update();
    /// The next stretch of the loopback output, as interleaved stereo.
    std::vector<float> mix(std::size_t frames);

private:
    /// An effect that waits for `update`, which spares whoever plays it the device's locks and
    /// allocations.
    struct Cue {
        Channel channel;
        std::shared_ptr<Sound> effect;
        PlayOptions options;
    };

    bool hasFreeChannel(bool forTrack) const;

    std::shared_ptr<SoundDevice> device_;
    std::map<Channel, std::unique_ptr<Voice>> voices_;
    std::vector<Cue> cues_;
    std::uint64_t lastChannel_ = 0;
    // Last, so that its threads stop before anything they use goes.
    std::optional<WorkerPool> workers_;
};

} // namespace qv
