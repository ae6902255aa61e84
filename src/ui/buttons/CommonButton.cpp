/*
 * Builds a button from a picture and an optional label around the origin, and gives it its
 * pressed, disabled and tapped behaviour. Both constructors end in layOut, which creates the label
 * and widens a picture too narrow for it. A subclass may then call putBesideLabel, which shifts
 * the label that layOut has placed.
 */
#include "ui/buttons/CommonButton.h"

#include "app/Context.h"
#include "app/assets/Filters.h"
#include "app/assets/Fonts.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "ui/labels/TextFields.h"

namespace qv {

CommonButton::CommonButton(Context& c, ButtonCallback callback, std::string_view textureName,
                           const std::string& text)
    : BaseButtonTexture(std::move(callback)), image(add<ImageScaled>(c, textureName)), c(c) {
    layOut(text);
}

CommonButton::CommonButton(Context& c, ButtonCallback callback, Texture texture,
                           const std::string& text)
    : BaseButtonTexture(std::move(callback)), image(addTexture(std::move(texture))), c(c) {
    layOut(text);
}

void CommonButton::layOut(const std::string& text) {
    image->centrePivot();
    if (text.empty()) {
        return;
    }
    textfield = makeLabelField(c, text, LABEL_SIZE);
    textfield->setHeight(c.fonts->getLabelFont().fontSize);
    textfield->setPosition(-textfield->width() / 2, -textfield->height() / 2 - LABEL_RISE);
    addChild(textfield);
    // A label of 200 needs 200 + 2 * 30 = 260, so a picture of 220 grows to 260 and one of 300
    // keeps its width.
    if (const double needed = textfield->width() + 2 * LABEL_MARGIN; needed > image->width()) {
        image->setWidth(needed);
    }
}

void CommonButton::setEnabled(bool enabled) {
    setTouchable(enabled);
    setFilter(enabled ? nullptr : Filters::HALF_DESATURATION_FILTER);
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void CommonButton::triggered() {
    // The click does not depend on the callback: a button without one sounds too.
    c.s->p(SoundsEnum::UiButtonSmall);
    BaseButtonTexture::triggered();
}

void CommonButton::downContents() {
    // This filter sits on the picture and the disabled one on the whole button, so neither
    // overwrites the other.
    image->setFilter(Filters::ROLL_OVER_FILTER_BRIGHTEN);
}

void CommonButton::resetContents() {
    image->setFilter(nullptr);
}

void CommonButton::putBesideLabel(std::string_view textureName, double scale, double drop) {
    const auto extra = add<ImageScaled>(c, textureName);
    extra->setNativeScale(scale);
    image->setWidth(image->width() + extra->width());
    if (textfield) {
        // Moving by half the added width keeps the pair centred: a label 100 wide at -50 with a
        // picture of 40 moves to -73, and the picture ends at 73.
        textfield->setX(textfield->x() - (extra->width() + EXTRA_GAP) / 2);
        extra->setPosition(textfield->bounds().right() + EXTRA_GAP, textfield->y() + drop);
    } else {
        extra->centrePivot();
    }
}

} // namespace qv
