/*
 * Lays out a glow and a text in an inner container, which slides while the outer particle fades.
 */
#include "view/effects/LabelParticle.h"

#include "app/Context.h"
#include "app/assets/Fonts.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace qv {

LabelParticle::LabelParticle(Context& c, const std::string& text)
    : Particle(c), sliding_(add<Container>()) {
    Image& glow = addCentred("par_glow_frenzy");
    // The glow moves into the container ahead of the text, so it slides along and lies behind it.
    sliding_->addChild(glow.shared_from_this());

    const Font& font = c.fonts->getLabelFont();
    const auto field = sliding_->add<TextField>(WIDEST_TEXT, font.fontSize + TEXT_PADDING, text,
                                                font.face, font.fontSize, font.fontColor);
    // The field starts very wide so that the text can be measured, then shrinks to fit it.
    field->setWidth(field->textBounds().width + TEXT_PADDING);
    field->setPosition(-field->width() / 2 - TEXT_PADDING, -field->height() / 2 - TEXT_RISE);

    glow.setWidth(field->width() + GLOW_MARGIN);
    glow.setScaleY(GLOW_SCALE_Y);
    glow.setAlpha(GLOW_ALPHA);
}

void LabelParticle::reinit(double scale, double timeFactor) {
    setScale(scale);
    setRotation(c_.random.between(-MAX_TILT, MAX_TILT));
    play(timeFactor * TIME_MULTIPLIER);
}

void LabelParticle::pose(double age) {
    // The slide happens inside the tilted particle and so follows its tilt. At age 0.8 it has
    // covered 136 and the opacity is down to 0.25.
    sliding_->setX(SLIDE * age);
    setAlpha(1 - phase(age, FADE_START, 1 - FADE_START, Ease::QuadOut));
}

} // namespace qv
