/*
 * Collects log lines from the console and draws the newest ones over the game. Lines arrive
 * through store, which keeps them in entries_, and showLastLines rebuilds the text nodes from
 * there whenever the panel opens or the stage is resized while it is open. An error opens the
 * panel by itself.
 */
#include "app/ConsolePanel.h"

#include "platform/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/text/BuiltInFont.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace qv {
namespace {

// Indexed by the value of LogLevel, so the order must stay Info, Warning, Error.
constexpr std::array<Rgb, 3> LEVEL_COLORS{0xCCCCCC, 0xCCAA00, 0xCC0000};
constexpr Rgb TRIGGER_COLOR = 0xFFCC33;
constexpr double TRIGGER_SHARE_OF_WIDTH = 0.044;
constexpr double PANEL_ALPHA = 0.8;
constexpr double SMALLEST_LOG_FONT = 11;
constexpr double LOG_FONTS_PER_STAGE = 80;

} // namespace

ConsolePanel::ConsolePanel(Runtime& runtime)
    : runtime_(runtime), trigger_(add<Quad>(1, 1, TRIGGER_COLOR)), panel_(add<Container>()),
      background_(panel_->add<Quad>(1, 1, 0x000000)), lines_(panel_->add<Container>()) {
    trigger_->setAlpha(0);
    background_->setAlpha(PANEL_ALPHA);
    panel_->setVisible(false);
    openOnTap(trigger_, true);
    openOnTap(panel_, false);
    fit();
    runtime.stage().on(Stage::RESIZE, this, &ConsolePanel::fit);
    Console::inst().on(Console::LOGGED, this, &ConsolePanel::store);
    // Comes after the listener is attached, so this line is the panel's first entry.
    Console::logInfo("Console initialization done!");
}

void ConsolePanel::switchVisible(bool visible) {
    panel_->setVisible(visible);
    if (visible) {
        showLastLines();
    }
}

void ConsolePanel::store(const LogLine& line) {
    entries_.push_back({LEVEL_COLORS.at(static_cast<std::size_t>(line.level)), line.text});
    if (line.level == LogLevel::Error) {
        switchVisible(true);
    }
}

void ConsolePanel::fit() {
    const Stage& stage = runtime_.stage();
    // The quad is 1 by 1, so its scale is its side: a stage 1000 wide gives 44.
    trigger_->setScale(std::floor(TRIGGER_SHARE_OF_WIDTH * stage.stageWidth()));
    background_->setWidth(stage.stageWidth());
    background_->setHeight(stage.stageHeight());
    // Sets the visibility it already has, which redraws the lines if the panel is open.
    switchVisible(isOpen());
}

void ConsolePanel::showLastLines() {
    const double width = background_->width();
    const double size = std::max(SMALLEST_LOG_FONT, background_->height() / LOG_FONTS_PER_STAGE);
    const auto font = builtInFont(runtime_);
    lines_->removeChildren();
    double bottom = background_->height();
    // Runs from the newest entry upwards and stops once the stage height is used up, so older
    // entries cost no text fields.
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && bottom > 0; ++entry) {
        const auto line =
            lines_->add<TextField>(width, size, entry->text, font, size, entry->color);
        line->setHAlign(HAlign::Left);
        line->setVAlign(VAlign::Top);
        bottom -= std::max(size, line->textBounds().bottom());
        line->setY(bottom);
    }
    // Moves a short log up to the top edge: with height 800 and three lines of 11, bottom ends at
    // 767 and the container goes to -767. A full log stays at 0, anchored to the bottom.
    lines_->setY(std::min(0.0, -bottom));
}

void ConsolePanel::openOnTap(const std::shared_ptr<Node>& node, bool open) {
    node->listen(TOUCH, *this, [this, &tapped = *node, open](const TouchEvent& event) {
        if (event.getTouch(tapped, TouchPhase::Ended) != nullptr) {
            switchVisible(open);
        }
    });
}

} // namespace qv
