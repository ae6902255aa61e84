/*
 * Turns the hero's lead over the pursuer into a closeness from 0, at a lead of `divider_` or more,
 * to 1 at no lead. The constructor lays out the track and the icons once, and `onUpdate` then
 * moves only the fill's clip and the pursuer's icon.
 */
#include "ui/gauges/NpcDistanceToHero.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/LayoutsManager.h"
#include "progress/MainModel.h"
#include "ui/ClippableImage.h"
#include "ui/UiTexturesEnum.h"

#include <algorithm>

namespace qv {

NpcDistanceToHero::NpcDistanceToHero(Context& c)
    : RunGauge(c), divider_(c.defaults().maxDistanceNpcToHeroRatio * c.layouts->stageWidth()) {
    track_ = add<ImageScaled>(c, UiTexturesEnum::HUD_BABA_DISTANCE_BACK);
    fill_ = add<ClippableImage>(c, UiTexturesEnum::HUD_BABA_DISTANCE_MAX);
    pursuerIcon_ = add<ImageScaled>(c, UiTexturesEnum::HUD_BABA_DISTANCE_BABA_ICO);
    const auto heroIcon = add<ImageScaled>(c, UiTexturesEnum::HUD_BABA_DISTANCE_HERO_ICO);

    // The track lies as low as the taller icon is high, so both icons can stand on it without
    // rising above the gauge's top.
    track_->setY(std::max(pursuerIcon_->height(), heroIcon->height()));
    fill_->setY(track_->bounds().centre().y - fill_->height() / 2);
    pursuerIcon_->setY(track_->y() - pursuerIcon_->height());
    heroIcon->setPosition(track_->width() - heroIcon->width(), track_->y() - heroIcon->height());
    charactersDist_ = heroIcon->x() - pursuerIcon_->width();
    onUpdate();
}

void NpcDistanceToHero::onUpdate() {
    const double closeness = 1 - std::min(c.mainModel->player.npcToHeroDistance / divider_, 1.0);
    const Rect track = track_->bounds();
    // The part ahead of the pursuer stays visible. With a divider of 800 and a lead of 200 the
    // closeness is 0.75: the left three quarters of the fill are cut off and the icon has covered
    // three quarters of its way.
    fill_->setClipRect(Rect{closeness * track.width, 0, track.width, track.height});
    pursuerIcon_->setX(closeness * charactersDist_);
}

} // namespace qv
