#pragma once

#include "app/layouts/TransitionController.h"
#include "platform/display/Container.h"

namespace qv {

class BaseLayout;
class Context;
class LoadingPage;

enum class LayoutsEnum { MAIN_LAYOUT = 1, GAME_LAYOUT = 2 };

/// The top of the game's scene. Everything below it is placed in layout units, of which a screen is
/// 1536 high on every device. It shows one layout at a time and owns the loading page.
class LayoutsManager final : public Container {
public:
    static constexpr int LAYOUT_HEIGHT = 1536;

    /// Shows the game layout when it reaches the stage.
    explicit LayoutsManager(Context& c);

    /// Stage pixels to a layout unit.
    double globalElementsScale() const { return scaleX(); }
    /// The stage's size in whole layout units.
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return LAYOUT_HEIGHT; }

    BaseLayout* current() const { return current_.get(); }
    /// Fades the present layout out and a new one in.
    void displayLayout(LayoutsEnum id);

    /// Calls back once the page covers the scene.
    void showLoadingPage(Callback closed);
    /// Opens the page again, but not before it has been up for `loadingPageDuration`.
    void removeLoadingPage();
    bool isLoadingPageUp() const;

private:
    void setUp();
    void fitToStage();
    void swapLayout();
    std::shared_ptr<BaseLayout> makeLayout(LayoutsEnum id);

    Context& c;
    int stageWidth_ = LAYOUT_HEIGHT;
    TransitionController transitions_;
    std::shared_ptr<Container> layoutContainer_;
    std::shared_ptr<BaseLayout> current_;
    LayoutsEnum nextLayout_ = LayoutsEnum::GAME_LAYOUT;
    std::shared_ptr<LoadingPage> loadingPage_;
    Millis loadingPageShownAt_ = 0;
};

} // namespace qv
