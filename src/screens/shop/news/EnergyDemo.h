#pragma once

#include "platform/display/Container.h"
#include "ui/effects/AnimationBlinking.h"

namespace qv {

/// An energy bar that fills or drains over and over, to show what a food does.
class EnergyDemo final : public Container {
public:
    explicit EnergyDemo(Context& c);

    /// A bar that fills also blinks.
    void start(bool draining);
    void stop();

private:
    static constexpr int FULL_PERCENT = 100;

    void step();
    void showLevel();

    std::shared_ptr<Node> minEnergy_;
    std::shared_ptr<Container> maxEnergySprite_;
    AnimationBlinking energyBlink_;
    bool draining_ = false;
    int percent_ = 0;
};

} // namespace qv
