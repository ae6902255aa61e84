#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace qv {

class AnimatedArrow;
class AudioSwitch;
class ButtonSidebar;
class Context;
class EngineContext;
class WindowsManager;

/// The main window's side menu: six entries that open windows, and the audio switches.
class ChickenHouseMenu final : public Container {
public:
    /// `onHide` is called as soon as the menu starts to close.
    ChickenHouseMenu(Context& context, EngineContext& ec, WindowsManager& manager, Callback onHide);

    void show();
    void hide();
    /// An entry was tapped whose window opens once the menu has slid out.
    bool isChoicePending() const { return afterHideCall_ != nullptr; }

    double menuWidth = MIN_ENTRY_WIDTH;
    /// How far the wooden panel reaches left of the menu's own left edge.
    static constexpr double PANEL_OVERHANG = 30;

private:
    static constexpr double MIN_ENTRY_WIDTH = 300;
    static constexpr double LABEL_ROOM = 150;
    static constexpr double SIDE_MARGIN = 50;
    static constexpr int ROWS = 7;
    static constexpr double ROWS_SHARE = 0.9;
    static constexpr double PANEL_LENGTH_SHARE = 1.4;
    static constexpr double SWITCH_SCALE = 1.35;
    static constexpr double INDICATOR_SCALE = 0.75;
    static constexpr double INDICATOR_TILT = 10 * RADIANS_PER_DEGREE;
    /// Between the hint arrow at its nearest and the word, and around it at its farthest.
    static constexpr double ARROW_GAP = 8;
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double HIDE_SECONDS = 0.3;

    /// The wobbling exclamation mark of an entry.
    struct Indicator {
        std::shared_ptr<Node> picture;
        Tween wobble;
    };

    void addEntries();
    void addPanel();
    void addSwitches();
    Indicator addIndicator(const Node& entry, double seconds, Ease ease);
    double rowCentre(std::size_t row) const;

    void raise(const Indicator& indicator);
    static void dismiss(const Indicator& indicator);
    void showHint();
    /// Around the letters of an entry's label, in the menu's space.
    Rect lettersOf(Node& entry) const;
    void pointArrowAt(const Rect& letters);
    void hideThen(Callback afterHide);
    void onHidden();
    void onBackAreaTouch(const TouchEvent& event);

    Context& c;
    WindowsManager& wndMgr_;
    Callback hideCallback_;
    Callback afterHideCall_;
    std::shared_ptr<Node> goBackBlend_;
    std::shared_ptr<Node> upgradeBtnReference_;
    std::shared_ptr<Node> missionBtnReference_;
    Indicator upgradeIndicator_;
    Indicator missionIndicator_;
    std::shared_ptr<AudioSwitch> music_;
    std::shared_ptr<AudioSwitch> sound_;
    std::shared_ptr<AnimatedArrow> arrow_;
    Tween tweenShow_;
    Tween tweenHide_;
};

} // namespace qv
