#pragma once

#include "ui/buttons/CommonButton.h"

namespace qv {

/// A button that grows as a whole and tilts a little while pressed.
class TapButton2 : public CommonButton {
public:
    using CommonButton::CommonButton;

protected:
    void downContents() override;
    void resetContents() override;

private:
    static constexpr double GROWTH = 1.1;
    static constexpr double MAX_TILT = 0.025 * PI;

    double restingScale_ = 1;
};

} // namespace qv
