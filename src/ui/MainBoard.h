#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class ImageScaled;

/// The wooden board of a window, placed by its top-left corner, with plants at its left corners.
/// Its size and scale are those of the board's picture: the container itself is never scaled.
class MainBoard final : public Container {
public:
    explicit MainBoard(Context& c, bool topFlower = true, bool bottomFlower = true);

    double width() const override;
    double height() const override;
    /// These leave the plants at their size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    double scaleX() const override;
    double scaleY() const override;
    /// These scale the plants too.
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

    /// Puts the plants at the corners; construction and every setter do so.
    void adjust();

private:
    static constexpr double FLOWER_OVERHANG = 30;
    static constexpr double FLOWER_DROP = 20;

    std::shared_ptr<ImageScaled> board_;
    std::shared_ptr<ImageScaled> topFlower_;
    std::shared_ptr<ImageScaled> bottomFlower_;
};

} // namespace qv
