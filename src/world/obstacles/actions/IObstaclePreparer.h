#pragma once

namespace qv {

class ObstacleViewPort;

/// A behaviour that adjusts the view of each of its obstacles as it is placed.
class IObstaclePreparer {
public:
    virtual ~IObstaclePreparer() = default;

    virtual void prepareView(ObstacleViewPort& view) = 0;
};

} // namespace qv
