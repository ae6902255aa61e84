#pragma once

#include "platform/core/Geometry.h"

#include <optional>

namespace qv {

class Container;
enum class CollectableType;

/// What a grabbed item needs of the run's overlay to fly to its counter.
class FlightHud {
public:
    virtual ~FlightHud() = default;

    virtual Container& flightLayer() = 0;
    /// Where in that layer an item flies to; power-ups and jabs have no counter.
    virtual std::optional<Point> flyTarget(CollectableType type) const = 0;
};

} // namespace qv
