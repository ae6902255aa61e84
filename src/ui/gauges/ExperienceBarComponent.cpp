/*
 * Fills a bar with the points gained inside one level's band of experience and celebrates when the
 * band is complete. `init` finds the band and has to run before `blink`, which adds single points
 * to it; both draw through `drawPoints` and `drawFill`. The band is held as `upperLevel_` and
 * `currValue_`, which move on here without changing the player's level in the model. The flash and
 * the label's two tweens are built paused in the constructor and restarted when needed.
 */
#include "ui/gauges/ExperienceBarComponent.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/i18n/I18n.h"
#include "platform/host/Renderer.h"
#include "progress/MainModel.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

// `addBack` uses `c`, which is declared before `back_` and so is already set.
ExperienceBarComponent::ExperienceBarComponent(Context& c) : c(c), back_(addBack()) {
    addFill();
    addFlash();
    makePop();
    centrePivot();
    drawFill(0);
}

std::shared_ptr<ImageScaled> ExperienceBarComponent::addBack() {
    auto back = add<ImageScaled>(c, UiTexturesEnum::EXP_BAR_BACK);
    back->setScaleY(back->scaleY() * BACK_HEIGHT);
    return back;
}

void ExperienceBarComponent::addFill() {
    fill_ = add<Container>();
    const auto mirrored = fill_->add<ImageScaled>(c, UiTexturesEnum::EXP_BAR_FRONT);
    // A negative scale flips the picture to the left of its origin, and moving it by its width
    // brings it back: 200 wide, it goes from -200..0 to 0..200. The clip is set on the unflipped
    // container around it, so the fill still grows from left to right.
    mirrored->setScaleX(-mirrored->scaleX());
    mirrored->setX(mirrored->width());
    fillBox_ = fill_->localBounds();
    fill_->setPosition((back_->width() - fillBox_.width) / 2,
                       (back_->height() - fillBox_.height) / 2);
}

void ExperienceBarComponent::addFlash() {
    const auto layer = addBack();
    layer->setBlendMode(BlendMode::Add);
    layer->setAlpha(0);
    // One repeat with yoyo takes the alpha from 0 to 0.2 and back to 0, so the layer is invisible
    // again after each flash.
    flash_ = c.tweens.to(*this, *layer, FLASH_SECONDS)
                 .alpha(FLASH_ALPHA)
                 .delay(FLASH_DELAY)
                 .yoyo()
                 .repeat(1)
                 .paused();
}

void ExperienceBarComponent::makePop() {
    levelUp_ = std::make_shared<LabelAloneComp>(c, c.i18n->tr("LEVEL UP!"));
    levelUp_->textfield->setColor(Font::COLOR_GOLDEN_YELLOW);
    levelUp_->setRotation(POP_TILT);
    levelUp_->setScale(0);
    // Growing takes 0.25 s, then `popOut_` waits 0.2 s and shrinks the label for 0.5 s. `popOut_`
    // is assigned only below, which works because `popIn_` starts paused.
    popIn_ = c.tweens.to(*this, *levelUp_, POP_IN_SECONDS)
                 .scale(POP_SCALE)
                 .ease(Ease::BackOut)
                 .onComplete([this] { popOut_.restartWithDelay(); })
                 .paused();
    popOut_ = c.tweens.to(*this, *levelUp_, POP_OUT_SECONDS)
                  .scale(0)
                  .delay(POP_HOLD_SECONDS)
                  .ease(Ease::QuintIn)
                  .onComplete([this] { levelUp_->setVisible(false); })
                  .paused();
}

void ExperienceBarComponent::init(int experience) {
    upperLevel_ = c.mainModel->player.levelId + 1;
    // Stops at the first level that needs more than `experience`, or one past the last level. If
    // levels 2 and 3 need 100 and 250, an experience of 120 at level 1 gives `upperLevel_` 3 and
    // `currValue_` 20.
    while (upperLevel_ <= c.cnt->cntLevelUp->count() && reqExp(upperLevel_) <= experience) {
        ++upperLevel_;
    }
    currValue_ = experience - reqExp(upperLevel_ - 1);
    drawPoints();
}

void ExperienceBarComponent::blink() {
    ++currValue_;
    drawPoints();
    flash_.restartWithDelay();
    c.s->p(SoundsEnum::UiExpAdded, POINT_VOLUME);
    // A band of length 0 never completes, so past the last level points still flash and sound but
    // nothing pops up.
    if (bandLength() > 0 && currValue_ >= bandLength()) {
        // The completed band stays on show until the next point.
        pop();
        ++upperLevel_;
        currValue_ = 0;
    }
}

double ExperienceBarComponent::shownShare() const {
    return fill_->clipRect()->width / fillBox_.width;
}

int ExperienceBarComponent::reqExp(int level) const {
    return c.cnt->cntLevelUp->level(level).reqExp;
}

int ExperienceBarComponent::bandLength() const {
    return reqExp(upperLevel_) - reqExp(upperLevel_ - 1);
}

void ExperienceBarComponent::drawPoints() {
    // The cast keeps the division from being cut to a whole number: 20 points of 150 fill about
    // 0.13. Without a band to fill, the bar is drawn full.
    drawFill(bandLength() > 0 ? static_cast<double>(currValue_) / bandLength() : 1);
}

void ExperienceBarComponent::drawFill(double share) {
    fill_->setClipRect(Rect{0, 0, share * fillBox_.width, fillBox_.height});
}

void ExperienceBarComponent::pop() {
    if (parent() == nullptr) {
        return;
    }
    parent()->addChild(levelUp_);
    levelUp_->setVisible(true);
    levelUp_->setPosition(bounds().right() + POP_OFFSET.x, bounds().top() + POP_OFFSET.y);
    // A label still shrinking from the previous level has to be stopped first, or both tweens
    // would drive its scale at once.
    popOut_.pause();
    popIn_.restart();
}

} // namespace qv
