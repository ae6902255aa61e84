/*
 * Keeps one arrow and one cloud of text and moves between three states: both shown, the arrow
 * alone, or nothing. The two public pointing methods settle the cloud and leave the arrow to
 * `pointAt`.
 */
#include "screens/shop/jabs/JabHint.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "ui/UiTexturesEnum.h"
#include "ui/effects/AnimatedArrow.h"
#include "ui/labels/TextFields.h"

namespace qv {

JabHint::JabHint(Context& c, Point cloudCentre)
    : request_(add<Container>()), arrow_(add<AnimatedArrow>(c)) {
    const auto cloud = request_->add<ImageScaled>(c, UiTexturesEnum::CLOUD_TUTORIAL_IMG);
    const auto stepDescription =
        makeLabelField(c, c.i18n->tr("TAKE TORNADO TO \nYOUR INVENTORY"), REQUEST_SIZE);
    centreTextAt(*stepDescription, {});
    request_->addChild(stepDescription);

    // The cloud is stretched round the translated text: ink of 300 by 80 gives a cloud of 560 by
    // 250. It was added before the text, so it lies behind it.
    const Rect ink = stepDescription->textBounds();
    cloud->setColor(Font::COLOR_LIGHT);
    cloud->centrePivot();
    cloud->setWidth(ink.width + CLOUD_MARGIN.x);
    cloud->setHeight(ink.height + CLOUD_MARGIN.y);
    request_->setPosition(cloudCentre.x, cloudCentre.y);

    setTouchable(false);
    hide();
}

void JabHint::pointAtTornado(Point tip) {
    request_->setVisible(true);
    pointAt(tip, TORNADO_TURN);
}

void JabHint::pointAtStart(Point tip) {
    request_->setVisible(false);
    pointAt(tip, START_TURN);
}

// Hides the whole container; the cloud's own visibility is set afresh by the next pointing call.
void JabHint::hide() {
    setVisible(false);
    arrow_->resetAnimations();
}

void JabHint::pointAt(Point tip, double turn) {
    setVisible(true);
    arrow_->setPosition(tip.x, tip.y);
    arrow_->setRotation(turn);
    arrow_->startCrossAnimation();
}

} // namespace qv
