#include "view/characters/HeroSubLayer.h"

#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"

namespace qv {

HeroSubLayer::HeroSubLayer(Context& c, GameStateContext& gsc, Container& shadowLayer)
    : heroView(add<HeroView>(c, gsc, shadowLayer)), hero_(*gsc.hero) {}

void HeroSubLayer::init() {
    // The leap back to the start must not count as a slope.
    update(0);
    heroView->reinit();
}

void HeroSubLayer::update(double animSeconds) {
    heroView->setCoordinates(hero_.x, hero_.y);
    heroView->setState(hero_.fsm->currentState);
    heroView->update(animSeconds);
    heroView->setVisible(hero_.isVisible);
}

} // namespace qv
