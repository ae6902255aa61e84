#pragma once

#include "platform/tween/Tween.h"
#include "screens/Window.h"

namespace qv {

class AddCoinsWidget;
class AnimatedArrow;
class ChickenHouseButton;
class ChickenHouseMenu;
class SwingingLogo;

/// The hub between runs, over the idle world. A tap that no control takes leads into a run.
class MainWindow final : public Window {
public:
    MainWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    /// Neither slides.
    void show() override;
    void hide() override;
    /// Fades out the logo, label and balance, which would show in pieces around a window on top.
    void setCovered(bool covered);

    std::shared_ptr<ChickenHouseMenu> chickenHouseMenu;

private:
    static constexpr double LABEL_SCALE = 1.3;
    static constexpr double LABEL_Y_SHARE = 0.87;
    static constexpr double LABEL_GAP = 20;
    // These two count in margins.
    static constexpr double LOGO_RISE = 3.8;
    static constexpr double COMPANY_LOGO_INSET = 0.3;
    static constexpr double COMPANY_LOGO_SCALE = 0.7;
    static constexpr double GAME_CENTER_INSET = 10;
    static constexpr double COINS_INSET_SHARE = 0.01;
    static constexpr double BALANCE_CLEARANCE = 20;
    /// Between the sign and the open menu's edge.
    static constexpr double MENU_CLEARANCE = 20;
    static constexpr double SHIFT_ASIDE_SECONDS = 0.5;
    static constexpr double SHIFT_BACK_SECONDS = 0.6;
    static constexpr double COVER_SECONDS = 0.2;
    /// The roof slopes away from the hen house's top-left corner, which is bare; along the
    /// arrow's diagonal the thatch begins about a fifth of the way in.
    static constexpr double HOUSE_ROOF_IN = 0.27;

    void addTapToPlay();
    void addLogos();
    void addChickenHouse();
    void addGameCenter();
    Point margin() const;
    void bobLabel();

    void showHints();
    void pointArrow(Point tip, double degrees);

    void tapToPlayTapped();
    void gameCenterTapped();
    void showChickenHouseMenu();
    void onMenuClosing();
    /// Makes room for the menu: 1 is all the way aside.
    void shiftTo(double share, double seconds, Ease ease);
    /// Moves the elements aside by `shift` units, leaving the stage's right edge that much room.
    void placeBeside(double shift);
    /// Centres the sign in the room left of the menu, but keeps its left rope clear of the
    /// balance; where the room is too narrow for both the sign is drawn smaller.
    void placeLogo(double shift);
    void showLabel();

    std::shared_ptr<Node> tapToPlay_;
    std::shared_ptr<AddCoinsWidget> balance_;
    std::shared_ptr<SwingingLogo> logo_;
    std::shared_ptr<ChickenHouseButton> chickenHouseBtn_;
    /// Null for a player who was signed in from the start.
    std::shared_ptr<Node> gameCenter_;
    std::shared_ptr<AnimatedArrow> arrow_;
    double chickenHouseX_ = 0;
    /// How far the menu is open, from 0 to 1; with it open a tap closes it, and plays nothing.
    double menuShare_ = 0;
    /// 0 under a window on top.
    double uncovered_ = 1;
    Tween shift_;
    Tween cover_;
};

} // namespace qv
