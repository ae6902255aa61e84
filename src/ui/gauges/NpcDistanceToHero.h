#pragma once

#include "ui/gauges/RunGauge.h"

namespace qv {

/// Shows how far the country woman is behind the hero: her head moves along a track towards his.
class NpcDistanceToHero final : public RunGauge {
public:
    explicit NpcDistanceToHero(Context& c);

private:
    void onUpdate() override;

    std::shared_ptr<Node> track_;
    std::shared_ptr<Container> fill_;
    std::shared_ptr<Node> pursuerIcon_;
    /// How far her head can move before it touches the hero's.
    double charactersDist_ = 0;
    /// The lead, in world pixels, at which the gauge is full.
    double divider_;
};

} // namespace qv
