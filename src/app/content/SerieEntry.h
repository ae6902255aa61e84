#pragma once

#include <string>
#include <vector>

namespace qv {

class Json;

/// One coin of a series.
struct SeriePoint {
    static SeriePoint fromJson(const Json& json);

    /// The step, from 1: on the ground a series advances by one step a slot.
    int s = 1;
    int x = 0;
    int y = 0;
    /// Extra rotation in radians.
    double r = 0;
};

/// A pattern of coins of collectableSeries.json.
struct SerieEntry {
    static SerieEntry fromJson(const Json& json);

    std::string id;
    std::vector<SeriePoint> points;
    /// The largest step of the points.
    int lastStep = 0;
    /// Starts only on flat ground, and keeps the ground flat while it runs.
    bool onlyFlat = false;
    /// The offsets do not turn with a sloping slot.
    bool dontAlignToGround = false;
};

} // namespace qv
