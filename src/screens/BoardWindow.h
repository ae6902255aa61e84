#pragma once

#include "screens/Window.h"
#include "ui/MainBoard.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/TapButton.h"
#include "ui/labels/LabelOnPlankComp.h"

namespace qv {

/// What a window's board looks like.
struct BoardLook {
    /// Not yet translated. Without one there is no plank.
    const char* title = nullptr;
    double titleScale = 1;
    Point scale{1, 1};
    bool flowers = true;
    /// The room above and below the board that counts when the window is fitted to the stage.
    double marginAbove = 0;
    double marginBelow = marginAbove;
    /// The same beside the board, which keeps a narrow screen's corners free.
    double marginBeside = 0;
};

/// A window on a wooden board in the middle of the stage, with a title plank on its top edge.
class BoardWindow : public Window {
protected:
    BoardWindow(Context& context, EngineContext& engineContext, WindowsManager& manager,
                const BoardLook& look);

    /// The board without its plants, in the window's space.
    Rect boardRect() const;
    /// Adds a child at shares of the board's width and height, and then `offset` further.
    template <class Child, class... Arguments>
    std::shared_ptr<Child> addOnBoard(Point share, Point offset, Arguments&&... arguments) {
        auto child = add<Child>(std::forward<Arguments>(arguments)...);
        placeOnBoard(*child, share, offset);
        return child;
    }
    void placeOnBoard(Node& child, Point share, Point offset = {}) const;
    /// Moves the board's bottom edge, and the margin below it, to `y`.
    void stretchBoardTo(double y);
    /// On the board's top-right corner.
    std::shared_ptr<TapButton>
    addCloseButton(Callback onTap, double scale = 1,
                   std::string_view texture = UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE);

    std::shared_ptr<MainBoard> mainBoard;
    std::shared_ptr<LabelOnPlankComp> header;

private:
    static constexpr double STRIP_WIDTH = 10;
    static constexpr double STRIP_ALPHA = 0.001;
    static constexpr Point CLOSE_BUTTON_OFFSET{-24, 22};

    void addMarginStrip(const BoardLook& look);

    std::shared_ptr<Node> marginStrip_;
};

} // namespace qv
