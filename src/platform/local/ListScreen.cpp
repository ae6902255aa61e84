/*
 * Builds a panel of boxes and text over a dark veil and lets the player page through it. The
 * constructor makes the parts that stay, then showPage fills a separate sheet with the columns of
 * one page and, when there are several pages, the pager. Everything inside the panel is placed in
 * panel units, and fitToStage alone turns these into stage size, so a resize rebuilds nothing.
 * Taps and the Back key lead to showPage or close.
 */
#include "platform/local/ListScreen.h"

#include "platform/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/text/BuiltInFont.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace qv {

namespace {

// The panel is laid out in units of its own and scaled to the stage.
constexpr double PANEL_WIDTH = 1120;
constexpr double PANEL_HEIGHT = 660;
constexpr double PANEL_SCREEN_FILL = 0.92;
constexpr double GAP = 20;
constexpr double HEADER_HEIGHT = 76;
constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_HEIGHT = 48;
constexpr std::size_t COLUMNS_PER_PAGE = 2;
// Leaves a gap on both sides of a column: (1120 - 20) / 2 - 20 = 530, so the columns start at 20
// and 570 and the second ends at 1100, one gap short of the panel's edge.
constexpr double COLUMN_WIDTH = (PANEL_WIDTH - GAP) / COLUMNS_PER_PAGE - GAP;
constexpr double COLUMN_HEADING_HEIGHT = 56;
constexpr double ROW_HEIGHT = 86;
// Measured from the top of one row to the top of the next, so it must stay above ROW_HEIGHT; 97 -
// 86 leaves 11 units between rows.
constexpr double ROW_PITCH = 97;
constexpr double ROW_PADDING = 14;
constexpr double BAR_HEIGHT = 6;

constexpr double TITLE_SIZE = 36;
constexpr double LINE_SIZE = 24;
constexpr double DETAIL_SIZE = 19;

constexpr double VEIL_ALPHA = 0.65;
constexpr Rgb PAPER = 0xFFFDF6;
constexpr Rgb INK = 0x3A2213;
constexpr Rgb SOFT_INK = 0x6B4423;
constexpr Rgb HEADER_COLOR = 0x27602A;
constexpr Rgb BUTTON_COLOR = 0x3F9A38;
constexpr Rgb ROW_COLOR = 0xF1E8D6;
constexpr Rgb HIGHLIGHT_COLOR = 0xFFE66B;
constexpr Rgb TRACK_COLOR = 0xDCCDB0;

void addBox(Container& parent, const Rect& area, Rgb color) {
    parent.add<Quad>(area.width, area.height, color)->setPosition(area.x, area.y);
}

} // namespace

ListScreen::ListScreen(Runtime& runtime, std::string title, std::vector<Column> columns)
    : runtime_(runtime), font_(builtInFont(runtime)), columns_(std::move(columns)) {
    // One unit square, so that fitToStage can use the stage's size directly as its scale.
    veil_ = add<Quad>(1, 1, 0x000000);
    veil_->setAlpha(VEIL_ALPHA);

    panel_ = add<Container>();
    // The pivot is the middle, which lets fitToStage centre the panel by placing it at the middle
    // of the stage.
    panel_->setPivot(PANEL_WIDTH / 2, PANEL_HEIGHT / 2);
    addBox(*panel_, {0, 0, PANEL_WIDTH, PANEL_HEIGHT}, PAPER);
    addBox(*panel_, {0, 0, PANEL_WIDTH, HEADER_HEIGHT}, HEADER_COLOR);
    const double closeLeft = PANEL_WIDTH - GAP - BUTTON_WIDTH;
    addText(*panel_, {GAP, 0, closeLeft - GAP, HEADER_HEIGHT}, std::move(title), TITLE_SIZE, PAPER,
            HAlign::Left);
    addButton(*panel_,
              {closeLeft, (HEADER_HEIGHT - BUTTON_HEIGHT) / 2, BUTTON_WIDTH, BUTTON_HEIGHT},
              "Close", [this] { close(); });
    // Holds what changes from page to page, so that clearing it leaves the header and the close
    // button alone.
    sheet_ = panel_->add<Container>();

    showPage(0);
    fitToStage();
    runtime_.stage().on(Stage::RESIZE, this, &ListScreen::fitToStage);
    runtime_.on(Runtime::OVERLAY_KEY_DOWN, this, &ListScreen::onKeyDown);
}

std::size_t ListScreen::pageCount() const {
    // Rounds up, so an odd last column gets a page of its own: five columns give (5 + 1) / 2 = 3
    // pages. No columns give 0 pages, and so no pager.
    return (columns_.size() + COLUMNS_PER_PAGE - 1) / COLUMNS_PER_PAGE;
}

void ListScreen::showPage(std::size_t page) {
    page_ = page;
    sheet_->removeChildren();
    const std::size_t first = page * COLUMNS_PER_PAGE;
    // The second condition stops at a half-filled last page: with three columns, page 1 starts at
    // column 2 and shows that one alone.
    for (std::size_t at = 0; at < COLUMNS_PER_PAGE && first + at < columns_.size(); ++at) {
        addColumn(columns_[first + at], GAP + static_cast<double>(at) * (COLUMN_WIDTH + GAP));
    }
    if (pageCount() > 1) {
        addPager();
    }
}

void ListScreen::addColumn(const Column& column, double left) {
    double top = HEADER_HEIGHT + GAP;
    if (!column.heading.empty()) {
        addText(*sheet_, {left, top, COLUMN_WIDTH, COLUMN_HEADING_HEIGHT}, column.heading,
                TITLE_SIZE, HEADER_COLOR, HAlign::Center);
        top += COLUMN_HEADING_HEIGHT + ROW_PADDING;
    }
    for (const Row& row : column.rows) {
        addRow(row, {left, top, COLUMN_WIDTH, ROW_HEIGHT});
        top += ROW_PITCH;
    }
}

void ListScreen::addRow(const Row& row, const Rect& area) {
    addBox(*sheet_, area, row.highlighted ? HIGHLIGHT_COLOR : ROW_COLOR);
    if (row.progress) {
        Rect bar{area.x, area.y + area.height - BAR_HEIGHT, area.width, BAR_HEIGHT};
        addBox(*sheet_, bar, TRACK_COLOR);
        // Clamped, so the filled part can't leave its track. A progress of 0.3 in a row 530 wide
        // fills 159 units.
        bar.width *= std::clamp(*row.progress, 0.0, 1.0);
        addBox(*sheet_, bar, BUTTON_COLOR);
    }
    const double lines = row.detail.empty() ? 1 : 2;
    // Keeps clear of the bar even in rows without one. Of the 86 units, three times 6 are margin
    // and bar, which leaves 68 for a single line or 34 for each of two.
    Rect line{area.x + ROW_PADDING, area.y + BAR_HEIGHT, area.width - 2 * ROW_PADDING,
              (area.height - 3 * BAR_HEIGHT) / lines};
    addText(*sheet_, line, row.title, row.detail.empty() ? TITLE_SIZE : LINE_SIZE, INK,
            HAlign::Left);
    if (!row.value.empty()) {
        addText(*sheet_, line, row.value, DETAIL_SIZE, HEADER_COLOR, HAlign::Right);
    }
    if (!row.detail.empty()) {
        line.y += line.height;
        addText(*sheet_, line, row.detail, DETAIL_SIZE, SOFT_INK, HAlign::Left);
    }
}

void ListScreen::addPager() {
    // Counts in button widths from the middle of the panel: slot(0) starts at 485, slot(-1) at 335
    // and slot(1) at 635, so the three stand side by side.
    const auto slot = [](double fromMiddle) {
        return Rect{PANEL_WIDTH / 2 + (fromMiddle - 0.5) * BUTTON_WIDTH,
                    PANEL_HEIGHT - GAP - BUTTON_HEIGHT, BUTTON_WIDTH, BUTTON_HEIGHT};
    };
    addText(*sheet_, slot(0), std::to_string(page_ + 1) + " / " + std::to_string(pageCount()),
            LINE_SIZE, INK, HAlign::Center);
    // Also keeps the unsigned page number from wrapping below zero in the callback.
    if (page_ > 0) {
        addButton(*sheet_, slot(-1), "Previous", [this] { showPage(page_ - 1); });
    }
    if (page_ + 1 < pageCount()) {
        addButton(*sheet_, slot(1), "Next", [this] { showPage(page_ + 1); });
    }
}

void ListScreen::addButton(Container& parent, const Rect& area, std::string label, Callback onTap) {
    Container& button = *parent.add<Container>();
    // The container itself is not moved, so the area means the same inside it as in the parent.
    addBox(button, area, BUTTON_COLOR);
    addText(button, area, std::move(label), LINE_SIZE, PAPER, HAlign::Center);
    button.listen(TOUCH, button, [&button, onTap = std::move(onTap)](const TouchEvent& event) {
        const Touch* const lifted = event.getTouch(button, TouchPhase::Ended);
        // A tap counts when the finger lifts inside the button while it is still on the stage;
        // sliding off before lifting cancels it. The callback comes last because it may remove
        // this very button, as turning a page or closing does.
        if (lifted && button.stage() && button.hitTest(button.globalToLocal(lifted->position))) {
            onTap();
        }
    });
}

void ListScreen::addText(Container& parent, const Rect& area, std::string text, double size,
                         Rgb color, HAlign align) const {
    const auto field =
        parent.add<TextField>(area.width, area.height, std::move(text), font_, size, color);
    field->setPosition(area.x, area.y);
    field->setHAlign(align);
}

void ListScreen::fitToStage() {
    const double width = runtime_.stage().stageWidth();
    const double height = runtime_.stage().stageHeight();
    veil_->setScaleX(width);
    veil_->setScaleY(height);
    // The tighter direction decides, so the whole panel fits. On a stage of 1280 by 720 the ratios
    // are about 1.143 and 1.091, and 0.92 of the smaller gives a scale of about 1.004.
    panel_->setScale(PANEL_SCREEN_FILL * std::min(width / PANEL_WIDTH, height / PANEL_HEIGHT));
    panel_->setPosition(width / 2, height / 2);
}

void ListScreen::onKeyDown(const KeyPress& press) {
    // Done for whatever key arrives, not just Back, so that the application's default handling
    // stays out while the list is open.
    press.preventDefault();
    if (press.key == Key::Back) {
        close();
    }
}

void ListScreen::close() {
    cancelCallbacks();
    // Stays last, since leaving the parent may release the last reference to this screen; the
    // local game service holds just a weak one.
    removeFromParent();
}

} // namespace qv
