#pragma once

#include "platform/display/Container.h"

#include <array>

namespace qv {

class ClippableImage;
class Context;
class ImageScaled;
class Quad;

/// The curtain between two runs: an iris closes on the scene, an egg fills, and the iris opens.
class LoadingPage final : public Container {
public:
    static constexpr Rgb BG_COLOR = 0xC5A45F;

    explicit LoadingPage(Context& c);

    /// Calls back once the iris has closed.
    void show(Callback closed);
    void hide();
    /// Raises the egg's fill by this many layout units.
    void updateProgress(double step);

private:
    void placeEgg();
    void setIris(double scale);
    void showEgg(bool visible);
    void startEggAnimation();
    void fill();
    void open();

    Context& c;
    /// Top, bottom, left and right of the iris picture.
    std::array<std::shared_ptr<Quad>, 4> shutters_;
    std::shared_ptr<ImageScaled> iris_;
    std::shared_ptr<ClippableImage> eggMask_;
    std::shared_ptr<ClippableImage> egg_;
    std::shared_ptr<ImageScaled> caption_;
    Rect eggBox_;
    double fillTop_ = 0;
    Millis lastFill_ = 0;
    Callback closed_;
    /// The timers and tweens of one showing.
    Owner showing_;
};

} // namespace qv
