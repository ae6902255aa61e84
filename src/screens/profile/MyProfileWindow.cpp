/*
 * Builds the page on the first show, then lays it out afresh and plays its entrance on each one.
 * The sections are refreshed, placed from left to right and scaled to the stage before the intro,
 * which starts from the page's measured width. While the window is open, shadeEdges runs each
 * frame and derives the edge bands from the page's position and the alphas that the tweens change.
 * hide plays the same tweens backwards and leaves the rest to a delayed close. showing_ owns the
 * tweens and that pending call.
 */
#include "screens/profile/MyProfileWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweens.h"
#include "screens/WindowsManager.h"
#include "screens/profile/EdgeShade.h"
#include "screens/profile/ProgressSection.h"
#include "screens/profile/StatisticsSection.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/labels/LabelAloneComp.h"

#include <algorithm>

namespace qv {

// The order of adding is the order of drawing: background, page, shades, header. The page's y can
// be set once the header is built, since it starts below it.
void MyProfileWindow::build() {
    background_ = add<Quad>(stageWidth(), stageHeight(), BACKGROUND_COLOR);
    page_ = add<Container>();
    addShades();
    buildHeader();
    page_->setY(header_->bounds().bottom() + PAGE_MARGIN);

    touchArea_ = page_->add<Quad>(1, stageHeight() - page_->y() + PAGE_MARGIN);
    touchArea_->setY(-PAGE_MARGIN);
    touchArea_->setAlpha(0);
    // The order matters to fitFirstView, which takes index 1 for the first column of totals.
    sections_.push_back(page_->add<ProgressSection>(c));
    for (int column = 0; column < StatisticsSection::COLUMNS; ++column) {
        sections_.push_back(page_->add<StatisticsSection>(c, column));
    }
    scroller_.emplace(c.clock, *page_, 0, stageWidth());
    scroller_->objectOffsetRight = SCROLL_BEYOND;
}

void MyProfileWindow::addShades() {
    // Above the page and below the top board, from the board's lower edge to the bottom.
    const auto shade = [this](EdgeShade::Dark side) {
        auto band = add<EdgeShade>(SHADE_WIDTH, stageHeight(), BACKGROUND_COLOR, side);
        band->setAlpha(0);
        return band;
    };
    leftShade_ = shade(EdgeShade::Dark::Left);
    rightShade_ = shade(EdgeShade::Dark::Right);
    rightShade_->setX(stageWidth() - SHADE_WIDTH);
}

void MyProfileWindow::shadeEdges() {
    // Runs from 0 to 1 as the background fades in and back as it fades out, so the bands come and
    // go with the window.
    const double shown = background_->alpha() / BACKGROUND_ALPHA;
    const double scale = page_->scaleX();
    // The content starts one margin into the page. At scale 1 a page dragged to -100 has its
    // content 30 past the left edge, giving the left band half its depth; at -130 it is fully
    // dark.
    const double left = page_->x() + scale * PAGE_MARGIN;
    const double right = page_->x() + scale * contentRight_;
    const auto depth = [](double beyond) { return std::clamp(beyond / SHADE_RAMP, 0.0, 1.0); };
    leftShade_->setAlpha(shown * page_->alpha() * depth(-left));
    rightShade_->setAlpha(shown * page_->alpha() * depth(right - stageWidth()));
    // The right band keeps off the first column of totals while that column is in full view.
    const double firstColumnEnd = page_->x() + scale * firstColumnRight_;
    // On a stage 1600 wide with the column ending at 1530, the band is squeezed to 70. It widens
    // as the page is dragged left, up to its full 360.
    const double band = std::clamp(stageWidth() - firstColumnEnd, 0.0, SHADE_WIDTH);
    rightShade_->setScaleX(band / SHADE_WIDTH);
    rightShade_->setX(stageWidth() - band);
}

void MyProfileWindow::buildHeader() {
    header_ = add<Container>();
    const auto board = header_->add<ImageScaled>(c, UiTexturesEnum::HEADER_BOARD_IMG);

    const auto back = header_->add<ButtonGreen>(
        c, [this] { hide(); }, c.i18n->tr("BACK"));
    back->setScale(BACK_SCALE);
    back->setPosition(stageWidth() - BACK_MARGIN.x - back->width() / 2,
                      BACK_MARGIN.y + back->height() / 2);

    const auto title = header_->add<LabelAloneComp>(c, c.i18n->tr("MY PROFILE"));
    title->setScale(TITLE_SCALE);
    title->setPosition(PAGE_MARGIN + title->width() / 2, back->y());

    // The board comes last because its height depends on the button. It starts 150 left of the
    // stage and is 300 wider, so it overhangs both sides equally, and its lower edge falls 84
    // below the button's.
    board->setPosition(-BOARD_OVERHANG.x, -BOARD_OVERHANG.y);
    board->setWidth(stageWidth() + 2 * BOARD_OVERHANG.x);
    board->setHeight(BOARD_OVERHANG.y + back->bounds().bottom() + BOARD_BELOW_BUTTON);
}

void MyProfileWindow::show() {
    if (!page_) {
        build();
    }
    // Reopening during the outro would otherwise let the pending close hide the window again.
    showing_.cancelCallbacks();
    layOutPage();
    playIntro();
    on(ENTER_FRAME, this, &MyProfileWindow::shadeEdges);
    c.gstats->trackEvent("ui", "windowShow", "myProfile");
}

void MyProfileWindow::layOutPage() {
    double left = PAGE_MARGIN;
    for (const auto& section : sections_) {
        // Refreshed before it is measured, because the next section starts from this one's right
        // edge.
        section->refresh();
        section->setX(left);
        left = section->bounds().right() + SECTION_GAP;
    }
    // The loop leaves a gap after the last section too, which is taken off here.
    contentRight_ = left - SECTION_GAP;
    // The touch area spans both margins, so they are part of what scrolls.
    touchArea_->setWidth(contentRight_ + PAGE_MARGIN);
    fitFirstView();
    page_->setX(0);
    scroller_->start(true);
}

void MyProfileWindow::fitFirstView() {
    // The progress and the first column of totals, under its heading, are what the page opens
    // on; on a narrow screen the whole page is drawn smaller until they fit beside each other.
    firstColumnRight_ = sections_.at(1)->bounds().right();
    // Leaves a margin to the right of the column, and never enlarges. On a stage 1600 wide, a
    // column ending at 1700 gives 1530 / 1700 = 0.9.
    const double scale = std::min(1.0, (stageWidth() - PAGE_MARGIN) / firstColumnRight_);
    page_->setScale(scale);
    // Divided by the scale so that the area still reaches the stage's bottom. With 800 below the
    // page's origin and a scale of 0.8 it is 1070 high, of which 70 lie above the origin and 1000
    // * 0.8 = 800 below.
    touchArea_->setHeight((stageHeight() - page_->y()) / scale + PAGE_MARGIN);
}

void MyProfileWindow::playIntro() {
    background_->setAlpha(0);
    backgroundIntro_ =
        c.tweens.to(showing_, *background_, BACKGROUND_SECONDS).alpha(BACKGROUND_ALPHA);

    // The board already begins 30 above the header's origin, so moving up by the full height puts
    // its lower edge 30 above the screen.
    header_->setY(-header_->height());
    headerIntro_ = c.tweens.to(showing_, *header_, HEADER_SECONDS)
                       .y(0)
                       .delay(HEADER_DELAY)
                       .ease(Ease::CubicOut);

    page_->setAlpha(0);
    page_->setX(PAGE_START * page_->width());
    pageIntro_ = c.tweens.to(showing_, *page_, PAGE_SECONDS)
                     .alpha(1)
                     .x(0)
                     .delay(PAGE_DELAY)
                     .ease(Ease::BackOut);
}

void MyProfileWindow::hide() {
    // Stopped first, since the scroller and the outro both work on the page. It exists from the
    // first show on, so hide must not come before that.
    scroller_->stop();
    setTouchable(false);
    for (const Tween& intro : {backgroundIntro_, headerIntro_, pageIntro_}) {
        // Goes to the end of the intro before turning round, so that leaving midway still plays
        // the whole outro.
        intro.seek(1);
        intro.timeScale(OUTRO_SPEED).reverse();
    }
    // The page's intro ends last, at 0.35 + 0.6 = 0.95 s, so at double speed the outro is over
    // after 0.475 s.
    c.tweens.delayedCall(showing_, (PAGE_DELAY + PAGE_SECONDS) / OUTRO_SPEED, [this] { close(); });
}

void MyProfileWindow::close() {
    // Kept until now so that the bands fade along with the outro.
    off(ENTER_FRAME, this, &MyProfileWindow::shadeEdges);
    setVisible(false);
    wndMgr.checkBlurBlendOnBack();
}

} // namespace qv
