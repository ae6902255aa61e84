/*
 * Covers the scene with a shrinking iris picture and four shutters around it, then shows an egg
 * that fills with time. show starts the closing tween, whose end reveals the egg and calls the
 * callback. fill raises the level each frame until hide completes it, waits briefly and lets open
 * reverse the iris. The timers and tweens belong to showing_, so that a new showing can cancel
 * those of the last one.
 */
#include "app/layouts/LoadingPage.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/LayoutsManager.h"
#include "ui/ClippableImage.h"
#include "ui/UiTexturesEnum.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double IRIS_OPEN = 10;
constexpr double IRIS_OVERLAP = 5;
constexpr double IRIS_CLOSING_SECONDS = 0.7;
constexpr double IRIS_OPENING_SECONDS = 0.5;
constexpr double EGG_FADE_SECONDS = 0.34;
constexpr Millis FULL_EGG_TIME = 300;

// Shares of the egg's height.
constexpr double EGG_PIVOT = 0.8;
// The fill line starts this far down, so the lowest tenth of the egg shows from the beginning.
constexpr double EGG_EMPTY = 0.9;
constexpr double CAPTION_RISE = 0.7;

constexpr double FILL_UNITS_PER_DURATION = 100;
constexpr double CAPTION_PIVOT_INSET = 5;
constexpr double CAPTION_OVERLAP = 20;
// 3.6 degrees to either side.
constexpr double CAPTION_TILT = 0.02 * PI;

} // namespace

LoadingPage::LoadingPage(Context& c) : c(c) {
    for (auto& shutter : shutters_) {
        shutter = add<Quad>(1, 1, BG_COLOR);
    }
    iris_ = add<ImageScaled>(c, UiTexturesEnum::LOADING_BLEND);
    iris_->centrePivot();

    eggMask_ = add<ClippableImage>(c, UiTexturesEnum::LOADING_EGG_MASK_IMG);
    egg_ = add<ClippableImage>(c, UiTexturesEnum::LOADING_EGG_IMG);
    // Measured before updateProgress first clips the egg, so the box describes the whole picture.
    eggBox_ = egg_->localBounds();
    for (const auto& picture : {eggMask_, egg_}) {
        picture->setPivot(picture->width() / 2, picture->height() * EGG_PIVOT);
    }

    caption_ = add<ImageScaled>(c, UiTexturesEnum::LOADING_CAPTION_IMG);
    // The pivot lies near the lower left corner, and the random tilt turns the caption about that
    // point.
    caption_->setPivot(CAPTION_PIVOT_INSET * caption_->scaleAtlas,
                       caption_->texture().height() - CAPTION_PIVOT_INSET);
    setVisible(false);
}

void LoadingPage::show(Callback closed) {
    // A wait left over from hide would otherwise open the iris in the middle of this showing.
    showing_.cancelCallbacks();
    closed_ = std::move(closed);
    showEgg(false);
    placeEgg();
    setIris(IRIS_OPEN);
    c.tweens.over(showing_, IRIS_CLOSING_SECONDS)
        .value(IRIS_OPEN, 0, [this](double scale) { setIris(scale); })
        .ease(Ease::CubicOut)
        .onComplete([this] { startEggAnimation(); });
    setVisible(true);

    lastFill_ = c.clock.millis();
    fillTop_ = EGG_EMPTY * eggBox_.height;
    updateProgress(0);
    on(ENTER_FRAME, this, &LoadingPage::fill);
}

void LoadingPage::hide() {
    // Stepping by all that remains brings the line to 0, which is a full egg.
    updateProgress(fillTop_);
    c.timers.after(showing_, FULL_EGG_TIME, [this] { open(); });
}

void LoadingPage::updateProgress(double step) {
    fillTop_ = std::max(0.0, fillTop_ - step);
    // The clip starts at the fill line, measured from the top of the egg, so a smaller fillTop_
    // shows more of it.
    egg_->setClipRect(Rect{0, fillTop_, eggBox_.width, eggBox_.height});
}

void LoadingPage::placeEgg() {
    // An egg 400 units high has its pivot placed at (1536 + 400) / 2 = 968, which is 200 below the
    // middle of the screen.
    const Point at{c.layouts->stageWidth() / 2.0, (c.layouts->stageHeight() + eggBox_.height) / 2};
    egg_->setPosition(at.x, at.y);
    eggMask_->setPosition(at.x, at.y);
    caption_->setRotation(c.random.between(-CAPTION_TILT, CAPTION_TILT));
    caption_->setPosition(at.x + eggBox_.width / 2 - CAPTION_OVERLAP,
                          at.y - CAPTION_RISE * eggBox_.height);
}

void LoadingPage::setIris(double scale) {
    // One unit more, since the stage's width in layout units is rounded down.
    const double width = c.layouts->stageWidth() + 1;
    const double height = c.layouts->stageHeight();
    iris_->setNativeScale(scale);
    iris_->setPosition(width / 2, height / 2);

    // At width 2731 an iris 500 wide leaves side shutters of 1115.5 + 5 = 1120.5 units. The
    // overlap keeps gaps from showing at the picture's edge, and an iris larger than the screen
    // gives shutters of size 0.
    const double across = std::max(0.0, (width - iris_->width()) / 2 + IRIS_OVERLAP);
    const double down = std::max(0.0, (height - iris_->height()) / 2 + IRIS_OVERLAP);
    const std::array<Rect, 4> covered{{{0, 0, width, down},
                                       {0, height - down, width, down},
                                       {0, 0, across, height},
                                       {width - across, 0, across, height}}};
    for (std::size_t i = 0; i < covered.size(); ++i) {
        shutters_[i]->setPosition(covered[i].x, covered[i].y);
        shutters_[i]->setWidth(covered[i].width);
        shutters_[i]->setHeight(covered[i].height);
    }
}

void LoadingPage::showEgg(bool visible) {
    egg_->setVisible(visible);
    eggMask_->setVisible(visible);
    caption_->setVisible(visible);
}

void LoadingPage::startEggAnimation() {
    showEgg(true);
    // The egg itself is not faded: it stands at full alpha at once while its mask and caption come
    // in.
    for (Node* fading : std::initializer_list<Node*>{eggMask_.get(), caption_.get()}) {
        fading->setAlpha(0);
        c.tweens.to(showing_, *fading, EGG_FADE_SECONDS).alpha(1);
    }
    std::exchange(closed_, nullptr)();
}

void LoadingPage::fill() {
    const Millis now = c.clock.millis();
    const auto passed = static_cast<double>(now - std::exchange(lastFill_, now));
    // With a duration of 2000, a frame of 20 milliseconds raises the fill by 100 * 20 / 2000 = 1
    // unit. Using the time passed keeps the speed independent of the frame rate.
    updateProgress(FILL_UNITS_PER_DURATION * passed /
                   static_cast<double>(c.defaults().loadingPageDuration));
}

void LoadingPage::open() {
    showEgg(false);
    off(ENTER_FRAME, this, &LoadingPage::fill);
    c.tweens.over(showing_, IRIS_OPENING_SECONDS)
        .value(0, IRIS_OPEN, [this](double scale) { setIris(scale); })
        .ease(Ease::CubicIn)
        .onComplete([this] { setVisible(false); });
}

} // namespace qv
