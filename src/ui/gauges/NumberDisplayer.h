#pragma once

#include "platform/tween/Tween.h"
#include "ui/gauges/RunGauge.h"

#include <optional>

namespace qv {

class TextField;
struct RunCounters;

/// Shows one of the run's counters as a number, and redraws only when it changes.
class NumberDisplayer : public RunGauge {
protected:
    static constexpr double ICON_WIDTH = 66;

    /// Zeros are put in front of a number with fewer than `displayDigitsNum` digits.
    NumberDisplayer(Context& c, int RunCounters::*counter, std::size_t displayDigitsNum);

    void onUpdate() final;
    virtual void displayValue(int value);

    /// Puts an icon left of the number, and makes the number jump whenever it changes.
    void addIcon(const char* textureName, double width);
    void setColor(Rgb color);

    std::shared_ptr<TextField> txtField;

private:
    static constexpr int MAX_DIGITS_IN_ROW = 5;
    static constexpr double BORDER_AROUND_DIGIT = 20;
    static constexpr double ICON_MARGIN_R = 5;
    static constexpr double ICON_MARGIN_T = 14;
    static constexpr double PUNCH_SCALE = 1.22;
    static constexpr double PUNCH_SHIFT = 13;
    static constexpr double PUNCH_SECONDS = 0.1;

    int RunCounters::*counter_;
    std::size_t displayDigitsNum_;
    std::optional<int> shown_;
    Tween punch_;
};

} // namespace qv
