#pragma once

#include "view/characters/HeroView.h"

namespace qv {

/// Owns the hero's view and feeds it from the run.
class HeroSubLayer final : public Container {
public:
    HeroSubLayer(Context& c, GameStateContext& gsc, Container& shadowLayer);

    void init();
    void update(double animSeconds);

    const std::shared_ptr<HeroView> heroView;

private:
    const HeroState& hero_;
};

} // namespace qv
