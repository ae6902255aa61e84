/*
 * Polls one integer counter of the run and rewrites the text only when the value differs from the
 * last one shown. The constructor draws nothing: a derived class first adds its icon and then
 * calls `onUpdate`, which reaches that class's own `displayValue`.
 */
#include "ui/gauges/NumberDisplayer.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "engine/Engine.h"
#include "run/GameState.h"
#include "ui/labels/TextFields.h"

namespace qv {

NumberDisplayer::NumberDisplayer(Context& c, int RunCounters::*counter,
                                 std::size_t displayDigitsNum)
    : RunGauge(c), txtField(makeLabelField(c, "")), counter_(counter),
      displayDigitsNum_(displayDigitsNum) {
    setTouchable(false);
    txtField->setHAlign(HAlign::Left);
    txtField->setWidth(MAX_DIGITS_IN_ROW * txtField->fontSize() + BORDER_AROUND_DIGIT);
    txtField->setHeight(txtField->fontSize() + BORDER_AROUND_DIGIT);
    addChild(txtField);
}

void NumberDisplayer::onUpdate() {
    const int value = c.engine->ec.gameState->stats.*counter_;
    // `shown_` starts empty, which differs from every number, so the first update draws even a 0.
    if (std::exchange(shown_, value) != value) {
        displayValue(value);
        punch_.restart();
    }
}

void NumberDisplayer::displayValue(int value) {
    std::string digits = std::to_string(value);
    // With three digits 7 becomes "007", while 1234 stays as it is. The check also keeps the
    // unsigned subtraction from wrapping round.
    if (digits.size() < displayDigitsNum_) {
        digits.insert(0, displayDigitsNum_ - digits.size(), '0');
    }
    txtField->setText(std::move(digits));
}

void NumberDisplayer::addIcon(const char* textureName, double width) {
    const auto icon = std::make_shared<ImageScaled>(c, textureName);
    icon->setNativeScale(width / icon->width());
    // The icon's right edge ends at 61 whatever its width, 5 short of the number: 66 wide it
    // starts at -5, and 74 wide at -13.
    icon->setPosition(ICON_WIDTH - ICON_MARGIN_R - width, ICON_MARGIN_T);
    addChildAt(icon, 0);

    txtField->setPosition(ICON_WIDTH, icon->bounds().centre().y - txtField->height() / 2);
    // Made after the field has been placed, because the jump starts enlarged and shifted up and
    // left and ends at the field's own place.
    punch_ = c.tweens.from(*this, *txtField, PUNCH_SECONDS)
                 .scale(PUNCH_SCALE)
                 .x(by(-PUNCH_SHIFT))
                 .y(by(-PUNCH_SHIFT));
}

void NumberDisplayer::setColor(Rgb color) {
    txtField->setColor(color);
}

} // namespace qv
