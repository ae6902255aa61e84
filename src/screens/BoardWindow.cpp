/*
 * Builds a centred board with an optional title and places children relative to it. Positions are
 * worked out once from the board's rectangle, so the board must be scaled and centred before
 * anything is put on it.
 */
#include "screens/BoardWindow.h"

#include "app/Context.h"
#include "app/i18n/I18n.h"
#include "platform/display/Quad.h"

namespace qv {

BoardWindow::BoardWindow(Context& context, EngineContext& engineContext, WindowsManager& manager,
                         const BoardLook& look)
    : Window(context, engineContext, manager),
      mainBoard(add<MainBoard>(c, look.flowers, look.flowers)) {
    mainBoard->setScaleX(look.scale.x);
    mainBoard->setScaleY(look.scale.y);
    mainBoard->setPosition((stageWidth() - mainBoard->width()) / 2,
                           (stageHeight() - mainBoard->height()) / 2);
    addMarginStrip(look);
    if (look.title != nullptr) {
        header = addOnBoard<LabelOnPlankComp>({0.5, 0}, {}, c, c.i18n->tr(look.title));
        header->setScale(look.titleScale);
    }
}

Rect BoardWindow::boardRect() const {
    return {mainBoard->x(), mainBoard->y(), mainBoard->width(), mainBoard->height()};
}

// On a board at x 100 that is 600 wide, a share of 1 with an offset of -24 gives x 676.
void BoardWindow::placeOnBoard(Node& child, Point share, Point offset) const {
    const Rect board = boardRect();
    child.setPosition(board.x + share.x * board.width + offset.x,
                      board.y + share.y * board.height + offset.y);
}

std::shared_ptr<TapButton> BoardWindow::addCloseButton(Callback onTap, double scale,
                                                       std::string_view texture) {
    auto button = addOnBoard<TapButton>({1, 0}, CLOSE_BUTTON_OFFSET, c, std::move(onTap), texture);
    button->setScale(scale);
    return button;
}

void BoardWindow::addMarginStrip(const BoardLook& look) {
    // Almost transparent, it is there to widen the window's bounds rather than to be seen. Margins
    // of 20 and 30 around a board 400 high make it 450 high, starting 20 above the board.
    marginStrip_ = std::make_shared<Quad>(
        STRIP_WIDTH, look.marginAbove + mainBoard->height() + look.marginBelow, 0);
    marginStrip_->setAlpha(STRIP_ALPHA);
    placeOnBoard(*marginStrip_, {0.5, 0}, {-STRIP_WIDTH / 2, -look.marginAbove});
    // The board is already a child, so the strip is inserted beneath it.
    addChildAt(marginStrip_, 0);
    if (look.marginBeside > 0) {
        // The same across, along the board's top edge.
        const double width = mainBoard->width() + 2 * look.marginBeside;
        const auto beside = std::make_shared<Quad>(width, 1, 0);
        beside->setAlpha(STRIP_ALPHA);
        placeOnBoard(*beside, {0.5, 0}, {-width / 2, 0});
        addChildAt(beside, 1);
    }
}

// The top edge stays, and a smaller `y` shrinks the board. The strip changes by the same amount,
// which preserves the margin below. Children already placed do not move.
void BoardWindow::stretchBoardTo(double y) {
    const double growth = y - boardRect().bottom();
    mainBoard->setHeight(mainBoard->height() + growth);
    marginStrip_->setHeight(marginStrip_->height() + growth);
}

} // namespace qv
