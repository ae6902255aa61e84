/*
 * Shows start-up errors as a strip along the bottom of the stage. It stays hidden until addLine
 * brings a first line, and a new line or a resize lays out the whole text again. A check on each
 * frame takes it off the display once the game has started.
 */
#include "app/StartupErrors.h"

#include "platform/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/text/BuiltInFont.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace qv {
namespace {

constexpr Rgb TEXT_COLOR = 0xFFD0C0;
constexpr double BACKGROUND_ALPHA = 0.9;
constexpr double SMALLEST_FONT = 14;
constexpr double FONTS_PER_STAGE = 36;
// In font sizes.
constexpr double MARGIN = 0.75;

} // namespace

StartupErrors::StartupErrors(Runtime& runtime, std::function<bool()> started)
    : runtime_(runtime), started_(std::move(started)), background_(add<Quad>(1, 1, 0x000000)),
      texts_(add<Container>()) {
    background_->setAlpha(BACKGROUND_ALPHA);
    setVisible(false);
    runtime.stage().on(Stage::RESIZE, this, &StartupErrors::fit);
    on(ENTER_FRAME, this, &StartupErrors::checkStarted);
}

void StartupErrors::addLine(const std::string& line) {
    // The earliest errors are the ones kept; those after the eighth are dropped.
    if (lines_.size() < MOST_LINES) {
        lines_.push_back(line);
        fit();
    }
}

void StartupErrors::checkStarted() {
    if (started_()) {
        removeFromParent();
    }
}

// Builds the strip from the text height up. On a stage 720 high the font is 20 and the margin 15,
// so two lines of 20 give a strip of 70 at y 650.
void StartupErrors::fit() {
    const Stage& stage = runtime_.stage();
    const double size = std::max(SMALLEST_FONT, stage.stageHeight() / FONTS_PER_STAGE);
    const double margin = MARGIN * size;
    const double width = stage.stageWidth() - 2 * margin;
    const auto font = builtInFont(runtime_);
    texts_->removeChildren();
    double bottom = 0;
    for (const std::string& line : lines_) {
        const auto text = texts_->add<TextField>(width, size, line, font, size, TEXT_COLOR);
        text->setHAlign(HAlign::Left);
        text->setVAlign(VAlign::Top);
        text->setPosition(margin, bottom);
        // A wrapped line takes its measured height, an empty one still a full font size.
        bottom += std::max(size, text->textBounds().bottom());
    }
    const double height = bottom + 2 * margin;
    background_->setWidth(stage.stageWidth());
    background_->setHeight(height);
    texts_->setY(margin);
    setY(stage.stageHeight() - height);
    setVisible(!lines_.empty());
}

} // namespace qv
