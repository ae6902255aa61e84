/*
 * Provides an animated label for a new record and a quiet one for the old. The first pops in by
 * tweens on itself and then bobs by a tween on its inner text field, so the two movements never
 * drive the same object.
 */
#include "ui/labels/RecordLabels.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"

namespace qv {

NewRecordComp::NewRecordComp(Context& c) : LabelAloneComp(c, c.i18n->tr("NEW\nRECORD")) {}

void NewRecordComp::setVisible(bool visible) {
    LabelAloneComp::setVisible(visible);
    if (!visible) {
        bob_.pause();
        return;
    }
    // The tweens take the label's present scale as their goal, so they have to be made before the
    // scale is set to 4 below.
    if (!popIn_) {
        makeTweens();
    }
    setAlpha(0);
    setScale(POP_FROM_SCALE);
    popIn_.restart();
    c.s->p(SoundsEnum::UiUpgradeOrUnlockSfx);
}

void NewRecordComp::makeTweens() {
    // Starting 10 above its place and moving by 20, the text swings evenly between -10 and 10.
    textfield->setY(-BOB_HEIGHT / 2);
    bob_ = c.tweens.to(*this, *textfield, BOB_SECONDS)
               .y(by(BOB_HEIGHT))
               .ease(Ease::SineInOut)
               .yoyo()
               .repeat(Tween::FOREVER);
    bob_.seek(0.5);
    popIn_ = c.tweens.to(*this, *this, POP_SECONDS)
                 .scale(scaleX())
                 .alpha(1)
                 .ease(Ease::CubicOut)
                 .onComplete([this] { bob_.resume(); });
}

LastRecordComp::LastRecordComp(Context& c) : LabelAloneComp(c) {
    textfield->setColor(Font::COLOR_LIGHT_BRONZE);
    setScale(SCALE);
    setAlpha(ALPHA);
    setVisible(false);
}

} // namespace qv
