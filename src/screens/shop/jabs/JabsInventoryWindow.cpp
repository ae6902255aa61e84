/*
 * Lays out the slots, the jab tiles and the buttons, and turns taps on them into changes of the
 * run's inventory, the player's coins and the count of open slots. A tapped tile fills the first
 * free slot, and a slot's minus button gives its jab back. After each such change `updateButtons`
 * derives the state of the tiles anew from the player's model and the slots, so no tile keeps a
 * choice of its own. On the first visit a two-step lesson runs beside this: `startTutorial` points
 * at the tornado, and the first jab chosen moves the arrow to START.
 */
#include "screens/shop/jabs/JabsInventoryWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/audio/Sounds.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/buses/Mediator.h"
#include "screens/WindowsManager.h"
#include "screens/shop/jabs/JabHint.h"
#include "screens/shop/jabs/PowerUpWidget.h"
#include "screens/shop/jabs/Slot.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/labels/TextFields.h"

#include <algorithm>

namespace qv {
namespace {

constexpr BoardLook JABS_BOARD{
    .title = "CHOOSE INVENTORY", .titleScale = 0.8, .scale = {1.4, 1.4}, .marginAbove = 100};

constexpr const char* TORNADO_OFFERED_MARK = "tutorialJab1";
constexpr const char* FIRST_CHOICE_MARK = "tutorialJab2";

} // namespace

JabsInventoryWindow::JabsInventoryWindow(Context& context, EngineContext& engineContext,
                                         WindowsManager& manager)
    : ShopWindow(context, engineContext, manager, JABS_BOARD) {
    addSlots();
    addTiles();
    addButtons();
    // Reads both the slots and the tiles, so it comes after the calls that make them.
    updateButtons();
    addBalance(SMALL_BALANCE_SCALE);
    hint_ = addOnBoard<JabHint>({0, 0}, {}, c, HINT_CLOUD_AT);
    // A locked jab's level is asked for during the lesson too, and must not hide under its cloud.
    // An empty container still counts its own position in the window's bounds, so it stands on the
    // board, where it cannot pull the fitted window off the middle of the screen.
    bubbles_ = addOnBoard<Container>({0, 0}, {});
}

void JabsInventoryWindow::show() {
    slideIn();
    startTutorial();
    // Comes after `startTutorial`, so that the tile counts the tornado just given.
    updateButtons();
    playBtnAnim_->play();
    c.gstats->trackEvent("ui", "window", "jabsInventory");
}

void JabsInventoryWindow::hide() {
    slideOut([this] {
        playBtnAnim_->stop();
        // Emptied with `uncover` and not through the minus button's path, which would reclaim each
        // jab from the run.
        for (const auto& slot : slots_) {
            slot->uncover();
        }
        hint_->hide();
        showWayOn(true);
    });
}

void JabsInventoryWindow::exit() {
    slideOut([this] { wndMgr.enterMain(false); });
}

void JabsInventoryWindow::addSlots() {
    const int count = c.defaults().maxSlotsInPowerUpWindow;
    // Rounded up, so an odd count puts the extra slot in the upper row: 7 slots stand as 4 and 3.
    const int perRow = (count + 1) / 2;
    const int open = c.mainModel->player.unlockedSlotsCount;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        const Point at{FIRST_SLOT_AT.x + (index % perRow) * SLOT_SPACING.x,
                       FIRST_SLOT_AT.y + row * SLOT_SPACING.y};
        const auto slot = addOnBoard<Slot>(
            {0, 0}, at, c, c.defaults().slotPrices.at(index),
            [this, index] { unlockSlotTapped(index); },
            [this](const PowerUpEntry& jab) { itemRemovedFromSlot(jab); });
        // With 2 slots unlocked, 0 and 1 are opened, 2 is offered for sale, and the later ones
        // stay closed until their turn.
        if (index < open) {
            slot->unlockSlot();
        } else if (index == open) {
            slot->enable();
        }
        slots_.push_back(slot);
    }
}

void JabsInventoryWindow::addTiles() {
    Point at{FIRST_SLOT_AT.x, TILES_Y};
    for (const int id : c.cnt->cntPowerUp->inventoryPowerups) {
        const PowerUpEntry& jab = c.cnt->cntPowerUp->entries.at(id);
        // The tile does not exist yet when its info callback is made, so the callback keeps the
        // index the tile is about to get. The choice callback keeps a reference to the content's
        // entry, which must outlive the tile.
        widgets_.push_back(addOnBoard<PowerUpWidget>(
            {0, 0}, at, c, jab, [this, &jab] { addPowerUp(jab); },
            [this, index = widgets_.size()] { infoTapped(*widgets_[index]); }));
        at.x += SLOT_SPACING.x;
    }
}

void JabsInventoryWindow::addButtons() {
    missionBtn_ = addOnBoard<ButtonRed>(
        {0.5, 1}, {0, -MISSIONS_RISE}, c, [this] { wndMgr.enterActiveMissions(); },
        c.i18n->tr("MISSIONS"));
    addCloseButton([this] { wndMgr.exitPowerUp(); }, EXIT_SCALE);

    playBtn_ = addOnBoard<TapButton>(
        {0, 0}, START_AT, c, [this] { wndMgr.play(); }, UiTexturesEnum::PLAY_IMG);
    const auto label = makeLabelField(c, c.i18n->tr("START"), START_LABEL_SIZE);
    centreTextAt(*label, {0, START_LABEL_DROP});
    playBtn_->addChild(label);
    playBtn_->setScale(START_SCALE);
    // Made here and not with the members, because it needs the finished button.
    playBtnAnim_.emplace(c, *playBtn_);
}

void JabsInventoryWindow::updateButtons() {
    for (const auto& tile : widgets_) {
        // `update` brings a tile back to full use, so `disable` has to follow it. With no free
        // slot each unlocked tile is dimmed, whether owned or not.
        tile->update(tornadoChosen());
        if (freeSlot() == nullptr) {
            tile->disable();
        }
    }
}

// Returns with nothing changed when there is no free slot, when a second tornado is asked for, or
// when the price cannot be met.
void JabsInventoryWindow::addPowerUp(const PowerUpEntry& jab) {
    Slot* const slot = freeSlot();
    if (slot == nullptr || (jab.name == PowerUpWidget::TORNADO_NAME && tornadoChosen())) {
        return;
    }
    Player& player = c.mainModel->player;
    // Settled before the jab is handed to the run: an owned jab costs nothing, any other its first
    // cost. The same figure decides below whether coins are taken.
    const int price = player.powerUps.hasPowerUp(jab.id) ? 0 : jab.cost.at(0);
    if (!affordsOrOpensStore(price)) {
        return;
    }
    slot->coverWithImage(jab);
    c.s->p(SoundsEnum::UiJabSelected);
    ec.hudMediator->wndToState.addPowerUp(jab.id);
    updateButtons();
    continueTutorial();
    if (price > 0) {
        c.gstats->trackEvent("player", "model", "buyJAB", jab.id);
        player.delCoins(price);
        c.s->p(SoundsEnum::UiJabBought);
    }
}

// The slot has already emptied itself, so `updateButtons` finds it free and the dimmed tiles come
// back.
void JabsInventoryWindow::itemRemovedFromSlot(const PowerUpEntry& jab) {
    c.s->p(SoundsEnum::UiJabDeselected);
    ec.hudMediator->wndToState.reclaimPowerUp(jab.id);
    updateButtons();
}

void JabsInventoryWindow::unlockSlotTapped(std::size_t index) {
    Slot& slot = *slots_[index];
    if (!affordsOrOpensStore(slot.currPrice)) {
        return;
    }
    Player& player = c.mainModel->player;
    c.gstats->trackEvent("player", "model", "slotUnlocked");
    player.delCoins(slot.currPrice);
    slot.unlockSlot();
    // Kept in step with the slots opened here, because `addSlots` rebuilds the row from this
    // number. Offering just the next slot keeps the open ones together at the front.
    ++player.unlockedSlotsCount;
    if (index + 1 < slots_.size()) {
        slots_[index + 1]->enable();
    }
    updateButtons();
}

void JabsInventoryWindow::infoTapped(PowerUpWidget& tile) {
    // Hides a bubble left on another tile before this one shows its own.
    updateButtons();
    if (tile.isLocked()) {
        tile.showRequiredLevel(*bubbles_);
    } else {
        wndMgr.showPowerUpDescription(tile.jab.id);
    }
}

/// The very first visit gives a tornado, and offers no way on until a jab is chosen.
void JabsInventoryWindow::startTutorial() {
    Player& player = c.mainModel->player;
    // `emplace` inserts nothing when the mark exists, so a false `second` means the tornado was
    // given on an earlier visit. The mark is set even if the lesson is then skipped below.
    if (!player.windowHints.emplace(TORNADO_OFFERED_MARK, 1).second) {
        hint_->hide();
        return;
    }
    const int tornado = c.cnt->cntPowerUp->idOf(PowerUpWidget::TORNADO_NAME);
    player.powerUps.addPowerUp(tornado);
    // A damaged save may leave no way to make the choice that brings START back.
    if (freeSlot() == nullptr || player.powerUpLevel(tornado) == 0 ||
        player.windowHints.contains(FIRST_CHOICE_MARK)) {
        return;
    }
    // The tip lands at 294 - 70 = 224 across and 762 + 70 = 832 down.
    hint_->pointAtTornado({FIRST_SLOT_AT.x + HINT_AT_TILE.x, TILES_Y + HINT_AT_TILE.y});
    showWayOn(false);
}

// Runs after each jab chosen, but the mark lets it act once. Any jab will do, not just the
// tornado.
void JabsInventoryWindow::continueTutorial() {
    if (c.mainModel->player.windowHints.emplace(FIRST_CHOICE_MARK, 1).second) {
        hint_->pointAtStart({START_AT.x + HINT_AT_START.x, START_AT.y + HINT_AT_START.y});
        showWayOn(true);
    }
}

void JabsInventoryWindow::showWayOn(bool shown) {
    missionBtn_->setVisible(shown);
    playBtn_->setVisible(shown);
}

// Takes the first match, so slots fill in their order on the board. The pointer is borrowed from
// `slots_`.
Slot* JabsInventoryWindow::freeSlot() const {
    const auto found = std::ranges::find_if(slots_, &Slot::isFree);
    return found == slots_.end() ? nullptr : found->get();
}

// Asks the slots themselves, so removing the tornado needs no flag to be cleared.
bool JabsInventoryWindow::tornadoChosen() const {
    return std::ranges::any_of(
        slots_, [](const auto& slot) { return slot->holds(PowerUpWidget::TORNADO_NAME); });
}

} // namespace qv
