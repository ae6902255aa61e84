/*
 * Plays one looping track at a time from the idle or the run theme, fading the old one out under
 * the new. The constructor lists the files of both themes, and play then draws a track, hands the
 * old channel to a fade and opens the new sound on its first use. The current channel's volume is
 * mirrored in volume_, which turnDownMusic and turnUpMusic compare with their targets. The on/off
 * switch itself lives in the main model's settings.
 */
#include "app/audio/Music.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/host/Files.h"
#include "progress/MainModel.h"

namespace qv {

// readTheme already uses c here, so c must stay declared ahead of the two themes in the class.
Music::Music(Context& c)
    : c(c), audio_(c.runtime.host.audio),
      idle_(readTheme(c.defaults().musicIdleDir, c.defaults().musicVolumeIdle)),
      run_(readTheme(c.defaults().musicRunDir, c.defaults().musicVolumeRun)) {
    Console::logInfo("Music initialization complete!");
}

Music::Theme Music::readTheme(const std::string& folder, double volume) const {
    const Files& files = c.runtime.host.files;
    const std::string whole = files.applicationPath(folder);
    Theme theme{folder, volume, {}};
    if (!files.isFolder(whole)) {
        Console::logError("Error while locating music files. Path '" + folder +
                          "' given in defaultValues.json is not a directory!");
        return theme;
    }
    for (const FolderEntry& entry : files.list(whole)) {
        if (!entry.isFolder && (entry.name.ends_with(".mp3") || entry.name.ends_with(".MP3"))) {
            // Just the path is stored for now. Tracks are later pointed to by currentTrack_, so
            // the list must not grow once playing has begun.
            theme.tracks.emplace_back().path = whole + "/" + entry.name;
        }
    }
    return theme;
}

void Music::turnDownMusic() {
    // A theme that is no louder than the quiet level is left as it is.
    if (channel_ && volume_ > c.defaults().musicVolumeQuiet) {
        turn(currentTrack_->turnDown, volume_, c.defaults().musicVolumeQuiet);
    }
}

void Music::turnUpMusic() {
    if (channel_ && volume_ < currentTheme_->volume) {
        turn(currentTrack_->turnUp, c.defaults().musicVolumeQuiet, currentTheme_->volume);
    }
}

void Music::toggle() {
    enabled() = !enabled();
    if (enabled()) {
        play(*currentTheme_);
    } else {
        fadeOut();
    }
}

void Music::suspend(bool active) {
    if (!enabled()) {
        return;
    }
    if (!active && channel_) {
        audio_.stop(*channel_);
        suspended_ = true;
    } else if (active && std::exchange(suspended_, false)) {
        // The flag is cleared before play, which may set it again if the game is still inactive.
        play(*currentTheme_);
    }
}

void Music::play(Theme& theme) {
    // The theme is noted even while music is off or suspended, so that toggle or suspend later
    // starts the one asked for last.
    currentTheme_ = &theme;
    if (!enabled()) {
        return;
    }
    // Timers go on in the background, and may open a window there.
    if (!c.runtime.isActive()) {
        suspended_ = true;
        return;
    }
    if (theme.tracks.empty()) {
        Console::logWarning("No paths in dir:", theme.folder);
        return;
    }
    // The draw must precede fadeOut, which clears the current track that the draw tries to avoid.
    Track& track = drawTrack(theme);
    fadeOut();
    if (!track.sound) {
        Console::logInfo("Loading track/playing:", track.path);
        try {
            track.sound = audio_.openTrack(track.path);
        } catch (const FileError& error) {
            Console::logError("Error:", error.what());
            return;
        }
    }
    currentTrack_ = &track;
    volume_ = theme.volume;
    channel_ = audio_.play(track.sound, {.volume = volume_, .times = PlayOptions::FOREVER});
}

Music::Track& Music::drawTrack(Theme& theme) {
    Track* drawn = currentTrack_;
    // With a single track all five tries return it, and it simply starts over. The list must not
    // be empty.
    for (int tries = 0; tries < MAX_TRIES_RANDOM_MUSIC && drawn == currentTrack_; ++tries) {
        drawn = &theme.tracks[c.random.index(theme.tracks.size())];
    }
    return *drawn;
}

void Music::fadeOut() {
    // The turning tweens write to *channel_, so they must end before it is emptied, and endTurns
    // needs currentTrack_ to find them.
    endTurns();
    currentTrack_ = nullptr;
    // The fade keeps its own copy of the channel, leaving channel_ free for the next track at
    // once.
    if (const auto fading = std::exchange(channel_, std::nullopt)) {
        c.tweens.over(*this, FADE_OUT_SECONDS)
            .value(volume_, 0, [this, fading](double volume) { audio_.setVolume(*fading, volume); })
            .ease(Ease::SineOut)
            .onComplete([this, fading] { audio_.stop(*fading); });
    }
}

void Music::endTurns() {
    if (currentTrack_ != nullptr) {
        currentTrack_->turnDown.kill();
        currentTrack_->turnUp.kill();
    }
}

void Music::turn(Tween& tween, double from, double to) {
    if (tween.isActive()) {
        return;
    }
    // Ends the opposite turn, so that two tweens do not set the volume against each other.
    endTurns();
    if (tween) {
        // A restart takes no new range: from and to count only when the tween is made.
        tween.restart();
        return;
    }
    const auto apply = [this](double volume) {
        volume_ = volume;
        audio_.setVolume(*channel_, volume);
    };
    tween = c.tweens.over(*this, TURN_SECONDS).value(from, to, apply).ease(Ease::SineOut);
}

bool& Music::enabled() {
    return c.mainModel->settings.musicEnabled;
}

} // namespace qv
