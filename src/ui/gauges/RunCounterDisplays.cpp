/*
 * Binds the number display to the run's distance, experience, coins and eggs, each with its own
 * digits and decoration. Each constructor ends with `onUpdate`, after the pictures that drawing
 * relies on are in place, so the present value shows before any frame event arrives.
 */
#include "ui/gauges/RunCounterDisplays.h"

#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "platform/text/TextField.h"
#include "run/RunCounters.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

constexpr std::size_t DISTANCE_DIGITS = 5;
constexpr std::size_t COUNTER_DIGITS = 3;

} // namespace

DistanceRun::DistanceRun(Context& c)
    : NumberDisplayer(c, &RunCounters::distance, DISTANCE_DIGITS),
      metreSign_(add<ImageScaled>(c, UiTexturesEnum::DISTANCE_M)) {
    metreSign_->setY(txtField->height() - metreSign_->height() + SIGN_OFFSET.y);
    onUpdate();
}

void DistanceRun::displayValue(int value) {
    NumberDisplayer::displayValue(value);
    // The sign moves only when the number of digits changes, so it doesn't jitter as glyph widths
    // vary. The count starts at 0, so the first call places it; after that it stays put up to
    // 99999 and moves at 100000.
    if (std::exchange(digitsShown_, txtField->text().size()) != txtField->text().size()) {
        metreSign_->setX(txtField->x() + txtField->textBounds().width + SIGN_OFFSET.x);
    }
}

ExpCollected::ExpCollected(Context& c) : NumberDisplayer(c, &RunCounters::exp, COUNTER_DIGITS) {
    addIcon(UiTexturesEnum::EXP_BIG_IMG, ICON_WIDTH);
    setColor(Font::COLOR_LABEL_EVEN);
    onUpdate();
}

CoinsCollected::CoinsCollected(Context& c)
    : NumberDisplayer(c, &RunCounters::coins, COUNTER_DIGITS) {
    addIcon(UiTexturesEnum::COIN_SMALL, COIN_WIDTH);
    onUpdate();
}

GoldenEggsCollected::GoldenEggsCollected(Context& c) : NumberDisplayer(c, &RunCounters::eggs, 1) {
    addIcon(UiTexturesEnum::JAJO, ICON_WIDTH);
    setColor(Font::COLOR_LABEL_EVEN);
    onUpdate();
}

void GoldenEggsCollected::displayValue(int value) {
    NumberDisplayer::displayValue(value);
    // Runs only when the counter changes, and also for the first value, so a run that starts
    // without eggs hides the display at once.
    setVisible(value != 0);
}

} // namespace qv
