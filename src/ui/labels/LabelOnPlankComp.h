#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class ImageScaled;
class TextField;

/// A window's title on a small nailed plank. Its position names its centre.
class LabelOnPlankComp final : public Container {
public:
    LabelOnPlankComp(Context& c, const std::string& text);

    void setText(const std::string& text);

private:
    static constexpr double PLANK_MARGIN = 75;
    /// The title's top lies this share of its height, and `TITLE_RISE`, above the plank's middle.
    static constexpr double TITLE_RISE_SHARE = 0.6;
    static constexpr double TITLE_RISE = 10;
    static constexpr double NAIL_INSET = 30;
    static constexpr double NAIL_DEPTH = 0.6;

    std::shared_ptr<ImageScaled> plank_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<ImageScaled> leftNail_;
    std::shared_ptr<ImageScaled> rightNail_;
};

} // namespace qv
