#pragma once

#include "platform/core/Units.h"

#include <string>

namespace qv {

class SaveReader;

/// The player's switches and the game's one-time flags.
struct Settings {
    std::string serializeToJson() const;
    void deserializeFromJson(const SaveReader& data);

    bool musicEnabled = true;
    bool soundEnabled = true;
    /// Whether the store offers the bonus for liking the maker's page, and the game's.
    bool likeVandrelgamesEnabled = true;
    bool likeQuorvelEnabled = true;
    bool everUsedBanana = false;
    bool screenshotsOff = false;
    bool everLaunchedGameCenter = false;
    /// The last sign-in to the game service succeeded.
    bool loggedToGameCenter = false;
    /// The first rating prompt is used up.
    bool isApplicationRated = false;
    /// The reminder to rate is used up.
    bool isRatingDeclined = false;
    /// Wall-clock time of the last daily-active report.
    Millis lastLogin = 0;
    /// No sign-in is due at this start. Never written to the file.
    bool loggedToGameCenterDuringStart = false;
};

} // namespace qv
