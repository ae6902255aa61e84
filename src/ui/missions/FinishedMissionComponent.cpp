/*
 * Plays a timed sequence on a finished mission's row: the plank darkens while the description
 * fades, the stamp shrinks into place, then it shakes and the callback runs. The tweens and the
 * frame listener share one owner, so cancelling that owner's callbacks keeps the later stages from
 * following.
 */
#include "ui/missions/FinishedMissionComponent.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

FinishedMissionComponent::FinishedMissionComponent(Context& c)
    : MissionRow(c, STYLE), darkenLayer_(makePlank()),
      stamp_(std::make_shared<LabelAloneComp>(c, c.i18n->tr("COMPLETED!"))) {
    darkenLayer_->setColor(DARK_TINT);
    setTextSpan(TEXT_START_X, plankBounds().width - ICON_INSET);
}

void FinishedMissionComponent::fillWithMission(const BaseMission* mission) {
    // The fade has to stop before the base fill gives the description its alpha back; left
    // running, it would go on to hide the new text.
    fadeDescription_.kill();
    MissionRow::fillWithMission(mission);
    removeChild(*darkenLayer_);
    removeChild(*stamp_);
}

void FinishedMissionComponent::completeAnimation(Callback done) {
    animation_.cancelCallbacks();
    done_ = std::move(done);

    addChild(darkenLayer_);
    darkenLayer_->setAlpha(0);
    // Darkening runs from 0.3 to 0.55 seconds and the stamp from 0.32 to 0.57, so it lands on a
    // plank that is already dark.
    c.tweens.to(animation_, *darkenLayer_, STAMP_SECONDS).alpha(DARK_ALPHA).delay(DARKEN_DELAY);
    fadeDescription_.kill();
    fadeDescription_ =
        c.tweens.to(animation_, description(), STAMP_SECONDS).alpha(0).delay(DARKEN_DELAY);

    addChild(stamp_);
    placeStamp({});
    stamp_->setAlpha(0);
    stamp_->setScale(STAMP_FROM_SCALE);
    c.tweens.to(animation_, *stamp_, STAMP_SECONDS)
        .scale(1)
        .alpha(1)
        .delay(STAMP_DELAY)
        .ease(Ease::CubicIn)
        .onComplete([this] { startShaking(); });
}

void FinishedMissionComponent::startShaking() {
    shakesLeft_ = SHAKES;
    lastShakeAt_ = 0;
    on(ENTER_FRAME, animation_, this, &FinishedMissionComponent::shake);
    c.s->p(SoundsEnum::UiMissionDone);
}

void FinishedMissionComponent::shake() {
    if (c.now - lastShakeAt_ <= SHAKE_GAP) {
        return;
    }
    if (shakesLeft_ > 0) {
        --shakesLeft_;
        lastShakeAt_ = c.now;
        // Each jolt is measured from the resting place, not from the last jolt, so the stamp
        // cannot drift away.
        placeStamp({c.random.between(-SHAKE_REACH, SHAKE_REACH),
                    c.random.between(-SHAKE_REACH, SHAKE_REACH)});
        return;
    }
    placeStamp({});
    animation_.cancelCallbacks();
    // The member is emptied before the call, so the callback may start a new animation without its
    // own callback being wiped out.
    if (const Callback done = std::exchange(done_, nullptr)) {
        done();
    }
}

void FinishedMissionComponent::placeStamp(Point offset) {
    const Point centre = plankBounds().centre();
    stamp_->setPosition(centre.x + offset.x, centre.y - STAMP_RISE + offset.y);
}

} // namespace qv
