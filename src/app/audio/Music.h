#pragma once

#include "platform/core/Owner.h"
#include "platform/host/Audio.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace qv {

class Context;

/// The background music: a random track of the idle or the run theme, looping, which is turned down
/// while a window covers the game.
class Music final : public Owner {
public:
    explicit Music(Context& c);

    void playIdle() { play(idle_); }
    void playRun() { play(run_); }
    void turnDownMusic();
    void turnUpMusic();
    /// Flips the player's switch, without saving it.
    void toggle();
    /// Going to the background stops the track, and coming back starts another.
    void suspend(bool active);

private:
    static constexpr int MAX_TRIES_RANDOM_MUSIC = 5;
    static constexpr double FADE_OUT_SECONDS = 1;
    static constexpr double TURN_SECONDS = 2;

    struct Track {
        std::string path;
        std::shared_ptr<Sound> sound;
        Tween turnDown;
        Tween turnUp;
    };

    struct Theme {
        std::string folder;
        double volume = 0;
        std::vector<Track> tracks;
    };

    Theme readTheme(const std::string& folder, double volume) const;
    void play(Theme& theme);
    Track& drawTrack(Theme& theme);
    void fadeOut();
    void endTurns();
    /// Eases the volume with the given tween of the current track, which is made at first use.
    void turn(Tween& tween, double from, double to);
    bool& enabled();

    Context& c;
    Audio& audio_;
    Theme idle_;
    Theme run_;
    Theme* currentTheme_ = &idle_;
    Track* currentTrack_ = nullptr;
    std::optional<Channel> channel_;
    double volume_ = 0;
    bool suspended_ = false;
};

} // namespace qv
