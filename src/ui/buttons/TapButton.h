#pragma once

#include "ui/buttons/CommonButton.h"

namespace qv {

/// An icon button whose picture swells while pressed.
class TapButton : public CommonButton {
public:
    TapButton(Context& c, ButtonCallback callback, std::string_view textureName)
        : CommonButton(c, std::move(callback), textureName) {}

protected:
    void downContents() override;
    void resetContents() override;

private:
    static constexpr double SWELL = 0.09;

    Point restingScale_;
};

/// An icon button that acts as soon as it is touched.
class TapButtonOnDown final : public TapButton {
public:
    TapButtonOnDown(Context& c, ButtonCallback downCallback, ButtonCallback callback,
                    std::string_view textureName)
        : TapButton(c, std::move(callback), textureName), downCallback_(std::move(downCallback)) {}

private:
    void downContents() override;

    ButtonCallback downCallback_;
};

} // namespace qv
