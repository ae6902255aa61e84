#pragma once

#include "screens/shop/ShopWindow.h"
#include "ui/effects/AnimationScaling.h"

namespace qv {

class JabHint;
class PowerUpWidget;
class Slot;
struct PowerUpEntry;

/// Where the player fills the slots with jabs before a run, and buys jabs and slots. A jab in a
/// slot is in the run's inventory already.
class JabsInventoryWindow final : public ShopWindow {
public:
    JabsInventoryWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    /// The chosen jabs stay with the run, and the slots are emptied.
    void hide() override;
    /// Back to the main window; the choice waits for the next visit.
    void exit();

private:
    // From the board's top-left corner.
    static constexpr Point FIRST_SLOT_AT{294, 212};
    static constexpr Point SLOT_SPACING{230, 272};
    static constexpr double TILES_Y = 762;
    static constexpr Point START_AT{1504, 750};
    /// Above the bubbles that tell a locked jab's level, and right of the first slot, where the
    /// tornado goes, and of the next slot's price.
    static constexpr Point HINT_CLOUD_AT{1154, 310};
    /// From the middle of the first tile, where the tornado stands: the lower-left corner of its
    /// frame. The arrow reaches it from below and to the left, where no other jab stands.
    static constexpr Point HINT_AT_TILE{-70, 70};
    /// From the middle of START: its upper-right rim. The arrow reaches it from above and to the
    /// right, clear of the last slot, which stands straight above START.
    static constexpr Point HINT_AT_START{52, -40};
    static constexpr double START_SCALE = 1.5;
    static constexpr double START_LABEL_SIZE = 0.5;
    static constexpr double START_LABEL_DROP = 76;
    static constexpr double MISSIONS_RISE = 14;
    static constexpr double EXIT_SCALE = 1.4;
    /// Leaves room for six digits beside the long title.
    static constexpr double SMALL_BALANCE_SCALE = 0.72;

    void addSlots();
    void addTiles();
    void addButtons();

    void updateButtons();
    void addPowerUp(const PowerUpEntry& jab);
    void itemRemovedFromSlot(const PowerUpEntry& jab);
    void unlockSlotTapped(std::size_t index);
    void infoTapped(PowerUpWidget& tile);

    void startTutorial();
    void continueTutorial();
    void showWayOn(bool shown);

    /// Null when every open slot is taken.
    Slot* freeSlot() const;
    bool tornadoChosen() const;

    std::vector<std::shared_ptr<Slot>> slots_;
    std::vector<std::shared_ptr<PowerUpWidget>> widgets_;
    std::shared_ptr<Node> missionBtn_;
    std::shared_ptr<TapButton> playBtn_;
    std::optional<AnimationScaling> playBtnAnim_;
    std::shared_ptr<JabHint> hint_;
    std::shared_ptr<Container> bubbles_;
};

} // namespace qv
