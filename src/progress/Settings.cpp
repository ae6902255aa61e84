/*
 * Saves and loads the settings through one table that ties each JSON key to a bool field, so both
 * directions stay in step. The written text is the bare object, while loading looks for it under
 * "settings".
 */
#include "progress/Settings.h"

#include "platform/core/JsonWriter.h"
#include "platform/core/Numbers.h"
#include "progress/save/SaveReader.h"

namespace qv {

namespace {

struct SavedSetting {
    std::string_view key;
    bool Settings::*field;
    // Tells a missing key from a missing object: without "settings" music stays on by default, but
    // an object that lacks "music" turns it off.
    bool offWhenAbsent = false;
};

constexpr SavedSetting SAVED_SETTINGS[] = {
    {"music", &Settings::musicEnabled, true},
    {"sound", &Settings::soundEnabled, true},
    {"likeVandrelgames", &Settings::likeVandrelgamesEnabled},
    {"likeQuorvel", &Settings::likeQuorvelEnabled},
    {"everUsedBanana", &Settings::everUsedBanana},
    {"screenshotsOff", &Settings::screenshotsOff},
    {"everLaunchedGameCenter", &Settings::everLaunchedGameCenter},
    {"loggedToGameCenter", &Settings::loggedToGameCenter},
    {"isApplicationRated", &Settings::isApplicationRated},
    {"isRatingDeclined", &Settings::isRatingDeclined},
};

} // namespace

std::string Settings::serializeToJson() const {
    JsonWriter json;
    for (const SavedSetting& setting : SAVED_SETTINGS) {
        json.flag(setting.key, this->*setting.field);
    }
    return json.number("lastLogin", static_cast<double>(lastLogin)).str();
}

void Settings::deserializeFromJson(const SaveReader& data) {
    *this = {};
    const SaveReader saved = data["settings"];
    if (!saved.isObject()) {
        return;
    }
    for (const SavedSetting& setting : SAVED_SETTINGS) {
        const SaveReader value = saved[setting.key];
        bool& field = this->*setting.field;
        // A value that is present but is not a flag leaves the default from the reset above.
        field = setting.offWhenAbsent && !value.exists() ? false : value.flag().value_or(field);
    }
    lastLogin = truncate<Millis>(saved["lastLogin"].number().value_or(0));
    // Must follow the loop, since the fallback is the loggedToGameCenter value just loaded.
    loggedToGameCenterDuringStart =
        saved["loggedToGameCenterDuringStart"].flag().value_or(loggedToGameCenter);
}

} // namespace qv
