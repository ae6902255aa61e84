#pragma once

#include <optional>
#include <string>

namespace qv {

class Json;

/// One kind of obstacle of obstacles.json.
struct ObstacleEntry {
    /// Lengths are world pixels from the obstacle's point, before scaling.
    struct Runtime {
        /// The id of the behaviour.
        std::string action;
        double leftBound = -100;
        double rightBound = 100;
        double topBound = -100;
        /// The shift of a placement on a slot.
        int offsetX = 0;
        int offsetY = 0;
        /// Radii of the broad test. Each counts only if the entry names it at its top level too.
        std::optional<double> collRX;
        std::optional<double> collRY;
    };

    static ObstacleEntry fromJson(const Json& json);

    std::string id;
    Runtime runtime;
    /// `assets.idle.elementId`: the entry of worldElements.json that draws it.
    std::string elementId;
    /// Views made in advance.
    int pool = 0;
    int leaveEmptySlotsAfter = 3;
    int emptySlotsNeededBefore = 0;
    /// Does not fit a narrow slot.
    bool big = false;
    /// Never drawn for a module's random obstacle point.
    bool disabledAtRandomSlot = false;

    std::string uiAsset;
    std::optional<double> uiScale;
    std::string title;
    std::string description;
};

/// One of the `actions` of obstacles.json: how a behaviour dazes. 0 asks for its default.
struct ObstacleActionEntry {
    static ObstacleActionEntry fromJson(const Json& json);

    std::string id;
    /// In simulation steps.
    double time = 0;
    double hitStrength = 0;
};

} // namespace qv
