#pragma once

#include "app/audio/SoundsEnum.h"
#include "platform/core/Owner.h"
#include "platform/core/Units.h"
#include "platform/host/Audio.h"

#include <future>
#include <map>

namespace qv {

class Context;

/// Plays the sound effects by name, holding back rapid repeats and following the sound switch.
class Sounds final : public Owner {
public:
    static constexpr const char* SOUND_DIR = "media/sounds/";
    static constexpr double DEFAULT_SOUNDS_VOLUME = 1;

    /// Loads every effect, one after another, and then calls back.
    Sounds(Context& c, Callback ready);

    /// A negative volume -v means a random one between v / 2 and v.
    void p(const SoundName& sound, double volume = DEFAULT_SOUNDS_VOLUME);
    /// A negative start fraction means a random one. Without `restart`, a running loop goes on.
    void playLooped(const SoundName& sound, double startFraction = 0, bool restart = true);
    void stopPlayingLoop(const SoundName& sound);

    /// Flips the player's switch, without saving it.
    void toggleSound();
    /// Going to the background stops everything, and coming back restarts nothing.
    void suspend(bool active);

private:
    // A repeat this soon after a full play is dropped...
    static constexpr Millis PLAY_ONCE_GAP = 30;
    // ...and one up to this long after it is quiet, and at least the third gap from the last such.
    static constexpr Millis PLAY_ONCE_GAP_QUIETLY = 110;
    static constexpr Millis PLAY_ONCE_GAP_BETWEEN_QUIETLY = 40;
    static constexpr double QUIET_SHARE = 0.4;
    static constexpr double WARM_UP_VOLUME = 0.0005;

    struct Effect {
        std::shared_ptr<Sound> sound;
        std::optional<Channel> channel;
        std::optional<Millis> playTime;
        std::optional<Millis> quietPlayTime;
    };
    using Effects = std::map<std::string, Effect, std::less<>>;
    struct Load {
        std::string file;
        std::string location;
        std::future<std::shared_ptr<Sound>> sound;
    };

    /// Every effect is decoded in the meantime, where the host can do that; they still arrive one
    /// at a time, last file first.
    void startLoads();
    void loadNext();
    void warmUp();
    /// Null while sound is off or in the background, and for a silent or missing file.
    Effects::value_type* pick(const SoundName& sound);
    /// The share of its volume that a play of the effect gets now; 0 drops it.
    double throttle(Effect& effect) const;
    void start(Effects::value_type& file, const PlayOptions& options);
    void stop(Effect& effect);
    void stopAll();
    bool& enabled();

    Context& c;
    Audio& audio_;
    Callback ready_;
    /// The next to arrive is the last.
    std::vector<Load> loads_;
    Effects effects_;
};

} // namespace qv
