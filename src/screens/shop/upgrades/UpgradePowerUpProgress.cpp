/*
 * Switches between two views: the offer, with stars, price and button, and a line of text for a
 * power-up that is still locked. update() and hideDescription() each set the visibility of both
 * views and the touch state, so they may follow each other in either order. The hint arrow is
 * separate: a delayed claim shows it and hideHint() takes it away.
 */
#include "screens/shop/upgrades/UpgradePowerUpProgress.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/content/PowerUpEntry.h"
#include "app/i18n/I18n.h"
#include "progress/MainModel.h"
#include "screens/HintChain.h"
#include "screens/shop/PriceTag.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/effects/AnimatedArrow.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

UpgradePowerUpProgress::UpgradePowerUpProgress(Context& c, Callback onUpgradeTapped)
    : c(c), offer_(add<Container>()) {
    addStars();
    button_ = offer_->add<ButtonGreen>(c, std::move(onUpgradeTapped), c.i18n->tr("UPGRADE"));
    button_->setY(BUTTON_Y);
    price_ = offer_->add<PriceTag>(c, PRICE_COIN_SCALE, PRICE_SIZE);
    price_->setY(PRICE_Y);

    availability_ = add<LabelAloneComp>(c);
    availability_->textfield->setColor(Font::COLOR_LIGHT);
    availability_->setScale(AVAILABILITY_SCALE);
    availability_->setY(AVAILABILITY_Y);
    availability_->setVisible(false);

    arrow_ = add<AnimatedArrow>(c);
    arrow_->setScale(ARROW_SCALE);
    // The button is a child of offer_ and the arrow is not, but offer_ is never moved from the
    // origin, so the button's bounds serve without conversion. They are read after setY(), which
    // shifts them.
    const Rect button = button_->bounds();
    arrow_->setPosition(button.right() - ARROW_INSET, button.bottom() - ARROW_INSET);
    hideHint();
}

void UpgradePowerUpProgress::update(const PowerUpEntry& powerUp) {
    const int level = c.mainModel->player.powerUpLevel(powerUp.id);
    const bool upgradable = level < powerUp.maxLevel;
    offer_->setVisible(true);
    availability_->setVisible(false);
    setTouchable(upgradable);
    button_->setEnabled(upgradable);
    price_->setVisible(upgradable);
    // The present level is the index of the next one's price: at level 2 entry 2 is the cost of
    // reaching level 3. At the top level nothing is for sale and the list is not read.
    if (upgradable) {
        price_->setAmount(powerUp.levelUpCost.at(level));
    }
    for (int index = 0; index < STAR_SLOTS; ++index) {
        stars_[index]->setVisible(index < level);
    }
    c.timers.after(*this, HINT_DELAY, [this] { showHintIfDue(); });
}

void UpgradePowerUpProgress::hideDescription(const PowerUpEntry& powerUp) {
    setTouchable(false);
    offer_->setVisible(false);
    availability_->setText(c.i18n->tr("AVAILABLE AT LEVEL: %0", powerUp.minLevel));
    availability_->setVisible(true);
}

void UpgradePowerUpProgress::hideHint() {
    arrow_->setVisible(false);
    arrow_->resetAnimations();
}

void UpgradePowerUpProgress::addStars() {
    for (int index = 0; index < STAR_SLOTS; ++index) {
        const auto slot =
            offer_->add<ImageScaled>(c, UiTexturesEnum::POWER_UP_UPGRADE_STAR_BACK_IMG);
        const auto star = offer_->add<ImageScaled>(c, UiTexturesEnum::POWER_UP_UPGRADE_STAR_IMG);
        // Centres the row on x = 0: with five slots, index 0 gives -2 * 1.5 = -3 slot widths,
        // index 2 gives 0 and index 4 gives 3.
        const double x = (index - (STAR_SLOTS - 1) / 2.0) * STAR_SPACING * slot->width();
        for (const auto& picture : {slot, star}) {
            picture->centrePivot();
            picture->setX(x);
        }
        // Only the stars are kept, because update() shows and hides them while the empty slots
        // stay.
        stars_.push_back(star);
    }
}

void UpgradePowerUpProgress::showHintIfDue() {
    // The claim is made when the delay ends, not when update() starts it.
    if (HintChain::claimUpgradeButton(c)) {
        arrow_->setVisible(true);
        arrow_->startVerticalAnimation();
    }
}

} // namespace qv
