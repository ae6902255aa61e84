/*
 * Shows the theme, logo, progress bar and a random tip while the game loads. Reaching the stage
 * runs build, which makes the pictures from the splash loader's files, lays them out and then
 * calls ready_. Each resize repeats the layout from the stage's size. Progress comes from update
 * or, after enterLoop, from a small step per frame, and both end in showProgress, which clips the
 * full bar.
 */
#include "app/splash/SplashScreen.h"

#include "app/Context.h"
#include "app/assets/Fonts.h"
#include "app/content/Content.h"
#include "app/content/Tips.h"
#include "app/i18n/I18n.h"
#include "app/splash/SplashLoader.h"
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace qv {
namespace {

// Shares of the stage, or of the picture named.
constexpr double LOGO_SHARE_OF_THEME = 0.45;
constexpr double LOGO_LOSS_PER_OVERFLOW = 0.6;
constexpr double LOGO_MARGIN = 0.02;
constexpr double BAR_WIDTH = 0.5;
constexpr double BAR_TOP = 0.8;
constexpr double BAND_SHARE_OF_BAR = 0.7;
constexpr double TIP_WIDTH = 0.9;
constexpr double TIP_FONT_SIZE = 0.04;
constexpr double TIP_BELOW_BAR = 1.1;
constexpr double TIP_LEADING = 1.4;

// Stage pixels.
constexpr double BAR_INSET = 2;
constexpr double TIP_PADDING = 5;
constexpr double TIP_SHADOW_OFFSET = 2;

constexpr double TIP_SHADOW_ALPHA = 0.5;

} // namespace

SplashScreen::SplashScreen(Context& c, Callback ready) : c(c), ready_(std::move(ready)) {
    on(ADDED_TO_STAGE, this, &SplashScreen::build);
}

SplashScreen::~SplashScreen() {
    // The font that buildTip creates under this name goes together with the screen.
    c.runtime.fonts.remove(Fonts::PRELOADED_LABEL_FONT);
}

void SplashScreen::update(double progress) {
    off(ENTER_FRAME, this, &SplashScreen::creep);
    // The highest value is kept, so a later enterLoop creeps on from there.
    currProgress_ = std::max(currProgress_, progress);
    showProgress(progress);
}

void SplashScreen::enterLoop() {
    on(ENTER_FRAME, this, &SplashScreen::creep);
}

void SplashScreen::build() {
    off(ADDED_TO_STAGE, this, &SplashScreen::build);
    SplashLoader& files = *c.splashLoader;
    theme_ = add<Image>(files.theme.texture());
    theme_->setBlendMode(BlendMode::None);
    logo_ = add<Image>(files.logo.texture());
    emptyBar_ = add<Image>(files.loadingZero.texture());
    band_ = add<Container>();
    fullBar_ = band_->add<Image>(files.loadingComplete.texture());
    // The tip must exist before layOut, which sizes its fields.
    buildTip();
    stage()->on(Stage::RESIZE, this, &SplashScreen::layOut);
    layOut();
    ready_();
}

void SplashScreen::buildTip() {
    SplashLoader& files = *c.splashLoader;
    const Font font = Fonts::create(c, Fonts::PRELOADED_LABEL_FONT, files.labelFntLoader,
                                    files.labelBmpLoader.texture(true), 1);
    const auto& tips = c.cnt->cntTip->priv.tips;
    // An empty list gives an empty text, so nothing is picked from it. Capitals are made after the
    // translation, because the lookup needs the key as written.
    const std::string text = tips.empty() ? "" : toUpper("TIP: " + c.i18n->tr(c.random.pick(tips)));
    tipShadow_ = add<TextField>(0, 0, text, font.face, font.fontSize, 0x000000);
    tipShadow_->setAlpha(TIP_SHADOW_ALPHA);
    tip_ = add<TextField>(0, 0, text, font.face, font.fontSize, font.fontColor);
}

void SplashScreen::layOut() {
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    if (height > 0) {
        layOutPictures(width, height);
        layOutBar(width, height);
        layOutTip(width, height);
    }
}

void SplashScreen::layOutPictures(double width, double height) {
    const Texture& theme = theme_->texture();
    // The larger ratio makes the theme cover the stage in both directions. A theme of 2000 by 1500
    // on a stage of 1600 by 900 is scaled by 0.8 to a height of 1200, and the overflow of 300 is
    // cut off at the top.
    theme_->setScale(std::max(width / theme.width(), height / theme.height()));
    const double overflow = std::max(0.0, theme_->height() - height);
    theme_->setY(-overflow);

    // The logo shrinks as more of the theme is cut: in that case 0.45 * 1200 - 0.6 * 300 = 360
    // pixels.
    logo_->setHeight(LOGO_SHARE_OF_THEME * theme_->height() - LOGO_LOSS_PER_OVERFLOW * overflow);
    logo_->setScaleX(logo_->scaleY());
    logo_->setPosition(LOGO_MARGIN * height, LOGO_MARGIN * height);
}

void SplashScreen::layOutBar(double width, double height) {
    emptyBar_->setWidth(BAR_WIDTH * width);
    emptyBar_->setScaleY(emptyBar_->scaleX());
    emptyBar_->setPosition((width - emptyBar_->width()) / 2, BAR_TOP * height);

    fullBar_->setWidth(emptyBar_->width() - 2 * BAR_INSET);
    fullBar_->setHeight(emptyBar_->height() - BAR_INSET);
    band_->setPosition(emptyBar_->x() + BAR_INSET, emptyBar_->y());
    // The clip depends on the bar's size, so it is set again for the progress already shown.
    showProgress(shownProgress_);
}

void SplashScreen::layOutTip(double width, double height) {
    for (TextField* field : {tip_.get(), tipShadow_.get()}) {
        field->setFontSize(TIP_FONT_SIZE * height);
        // The field gets its full width before the text is measured; the narrow width left by an
        // earlier layout would restrict the measurement.
        field->setWidth(TIP_WIDTH * width);
        const Rect text = field->textBounds();
        field->setHeight(TIP_LEADING * text.height);
        field->setWidth(text.width + TIP_PADDING);
    }
    // Placed from the bar, so layOutBar has to run first.
    tip_->setPosition((width - tip_->width()) / 2,
                      emptyBar_->y() + TIP_BELOW_BAR * emptyBar_->height());
    tipShadow_->setPosition(tip_->x() + TIP_SHADOW_OFFSET, tip_->y() + TIP_SHADOW_OFFSET);
}

void SplashScreen::creep() {
    currProgress_ = std::min(1.0, currProgress_ + CREEP_PER_FRAME);
    showProgress(currProgress_);
}

void SplashScreen::showProgress(double progress) {
    shownProgress_ = progress;
    const double bar = emptyBar_->height();
    // The clip lies on band_, which is never scaled, so it is in stage pixels. A bar of 800 by 100
    // at progress 0.5 shows a strip 400 wide and 70 high, starting 15 below the top.
    band_->setClipRect(Rect{0, bar * (1 - BAND_SHARE_OF_BAR) / 2, emptyBar_->width() * progress,
                            bar * BAND_SHARE_OF_BAR});
}

} // namespace qv
