/*
 * Slides a column of six entries and two audio switches in from the right edge of the stage and
 * back out. Two tweens, built once and reused, do the moving; show and hide each kill the other's
 * tween before restarting their own. Four entries leave their action in afterHideCall_, which
 * marks a choice as pending and runs when the slide out has ended. The owner's callback runs
 * earlier, as soon as closing begins. Events on the bus raise the marks on two entries, and a tap
 * on the entry lowers its mark.
 */
#include "screens/home/ChickenHouseMenu.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "platform/text/TextField.h"
#include "progress/MainModel.h"
#include "run/buses/Mediator.h"
#include "screens/AudioSwitch.h"
#include "screens/HintChain.h"
#include "screens/WindowsManager.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/effects/AnimatedArrow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace qv {

ChickenHouseMenu::ChickenHouseMenu(Context& context, EngineContext& ec, WindowsManager& manager,
                                   Callback onHide)
    : c(context), wndMgr_(manager), hideCallback_(std::move(onHide)) {
    // The entries come first because they settle menuWidth, which the panel, the switches and the
    // slide all use. The marks are placed from the entries' final bounds, so they come later
    // still.
    addEntries();
    addPanel();
    addSwitches();
    upgradeIndicator_ = addIndicator(*upgradeBtnReference_, 0.38, Ease::CubicInOut);
    missionIndicator_ = addIndicator(*missionBtnReference_, 0.33, Ease::StrongInOut);
    arrow_ = add<AnimatedArrow>(c);

    // Closed, the menu's left edge stands at the right edge of the stage. With a stage of 1000 and
    // a menu of 400, showing moves x from 1000 to 600. The panel reaches further left than that
    // edge, so the closed menu must also be invisible.
    const double closedX = c.layouts->stageWidth();
    setX(closedX);
    setVisible(false);
    setTouchable(false);
    tweenShow_ = c.tweens.to(*this, *this, SHOW_SECONDS)
                     .x(closedX - menuWidth)
                     .ease(Ease::StrongOut)
                     .paused();
    tweenHide_ = c.tweens.to(*this, *this, HIDE_SECONDS)
                     .x(closedX)
                     .ease(Ease::CubicIn)
                     .onComplete([this] { onHidden(); })
                     .paused();

    WndToWndMediator& bus = ec.hudMediator->wndToWnd;
    bus.listen(WndToWndMediator::REFRESH_UPGRADES_INDICATOR, *this,
               [this] { raise(upgradeIndicator_); });
    bus.listen(WndToWndMediator::REFRESH_MISSIONS_INDICATOR, *this,
               [this] { raise(missionIndicator_); });
}

void ChickenHouseMenu::addEntries() {
    std::vector<std::shared_ptr<ButtonSidebar>> entries;
    const auto addEntry = [&](const char* text, Rgb color, Callback onTap) {
        return entries.emplace_back(
            add<ButtonSidebar>(c, std::move(onTap), c.i18n->tr(text), color));
    };
    upgradeBtnReference_ = addEntry("UPGRADES", 0xFFDB33, [this] {
        dismiss(upgradeIndicator_);
        hideThen([this] { wndMgr_.enterUpgrade(); });
    });
    addEntry("DRESSROOM", 0xFFB3D1, [this] {
        // This window opens at once while the menu slides away, so no choice becomes pending.
        wndMgr_.enterCustomize();
        hide();
    });
    addEntry("MY PROFILE", 0xA8E4FF, [this] { wndMgr_.enterMyProfile(); });
    missionBtnReference_ = addEntry("MISSIONS", 0xC4F27A, [this] {
        dismiss(missionIndicator_);
        hideThen([this] { wndMgr_.enterActiveMissions(); });
    });
    addEntry("STORE", 0xFFB866, [this] { hideThen([this] { wndMgr_.enterStore(); }); });
    addEntry("CREDITS", 0xFBF4BA, [this] { hideThen([this] { wndMgr_.enterCredits(); }); });

    double entryWidth = MIN_ENTRY_WIDTH;
    // The widest label sets the width of every entry, as translations differ in length. A label of
    // 220 gives entries of 370 and a menu of 470; if none is wider than 150, the floor of 300
    // holds.
    for (const auto& entry : entries) {
        entryWidth = std::max(entryWidth, entry->textfield->width() + LABEL_ROOM);
    }
    menuWidth = entryWidth + 2 * SIDE_MARGIN;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        entries[row]->image->setWidth(entryWidth);
        entries[row]->setPosition(menuWidth / 2, rowCentre(row));
    }
}

void ChickenHouseMenu::addPanel() {
    const double stageWidth = c.layouts->stageWidth();
    const double stageHeight = c.layouts->stageHeight();
    const auto panel = std::make_shared<ImageScaled>(c, UiTexturesEnum::MAIN_BOARD_IMG);
    // The size is set before the turn, so the panel's width runs down the stage and its height
    // across the menu. At 1.4 times the stage height, both ends lie off the stage.
    panel->setWidth(PANEL_LENGTH_SHARE * stageHeight);
    panel->setHeight(menuWidth + 3 * PANEL_OVERHANG);
    panel->centrePivot();
    panel->setRotation(-PI / 2);
    // For a menu of 400 the panel is 490 across and centred at 215, so it runs from -30 to 460.
    // That leaves PANEL_OVERHANG on the left and carries the right end past the edge of the stage.
    panel->setPosition((menuWidth + PANEL_OVERHANG) / 2, stageHeight / 2);
    addChildAt(panel, 0);

    // An invisible sheet as large as the stage, ending at the menu's left edge, takes the taps
    // beside the open menu. It is inserted at index 0 after the panel, so it lies behind the
    // panel's overhang.
    goBackBlend_ = std::make_shared<Quad>(stageWidth, stageHeight);
    goBackBlend_->setAlpha(0);
    goBackBlend_->setX(-stageWidth);
    goBackBlend_->on(TOUCH, this, &ChickenHouseMenu::onBackAreaTouch);
    addChildAt(goBackBlend_, 0);
}

void ChickenHouseMenu::addSwitches() {
    const auto addSwitch = [this](AudioSwitch::Kind kind, double side) {
        auto button = add<AudioSwitch>(c, kind, [this] { c.mainModel->saveManager.saveData(); });
        button->setScale(SWITCH_SCALE);
        // The six entries fill rows 0 to 5, and the switches share the last one, their centres one
        // button width either side of the middle.
        button->setPosition(menuWidth / 2 + side * button->width(), rowCentre(ROWS - 1));
        return button;
    };
    music_ = addSwitch(AudioSwitch::Kind::Music, -1);
    sound_ = addSwitch(AudioSwitch::Kind::Sound, 1);
}

ChickenHouseMenu::Indicator ChickenHouseMenu::addIndicator(const Node& entry, double seconds,
                                                           Ease ease) {
    const auto mark = add<ImageScaled>(c, UiTexturesEnum::CHICKEN_HOUSE_INDICATOR_IMG);
    mark->setPivot(0, mark->localBounds().height);
    mark->setNativeScale(INDICATOR_SCALE);
    // The negative scale mirrors the mark, so it extends to the left of its pivot at the lower
    // corner.
    mark->setScaleX(-mark->scaleX());
    mark->setPosition(entry.bounds().left() + SIDE_MARGIN, entry.y());
    // The tween runs from this tilt to the opposite one, so the mark swings through 20 degrees
    // about its foot.
    mark->setRotation(-INDICATOR_TILT);
    mark->setTouchable(false);
    mark->setVisible(false);
    return {mark, c.tweens.to(*this, *mark, seconds)
                      .rotation(INDICATOR_TILT)
                      .ease(ease)
                      .yoyo()
                      .repeat(Tween::FOREVER)
                      .paused()};
}

double ChickenHouseMenu::rowCentre(std::size_t row) const {
    // The rows share the middle 90% of the height. On a stage 700 high, row 0 is centred at 80,
    // row 3 at 350 and row 6 at 620.
    const double share =
        (1 - ROWS_SHARE) / 2 + ROWS_SHARE * (static_cast<double>(row) + 0.5) / ROWS;
    return share * c.layouts->stageHeight();
}

void ChickenHouseMenu::raise(const Indicator& indicator) {
    indicator.picture->setVisible(true);
    indicator.wobble.restart();
    // A random place in the swing keeps two marks that are raised together from moving in step. It
    // must follow restart, which goes back to the beginning.
    indicator.wobble.seek(c.random.next());
}

void ChickenHouseMenu::dismiss(const Indicator& indicator) {
    indicator.picture->setVisible(false);
    indicator.wobble.pause();
}

void ChickenHouseMenu::show() {
    // Both tweens drive x, so only one may run. Killing the slide out also drops its completion,
    // and a choice still waiting for it would stay pending; MainWindow does not open the menu
    // while one is.
    tweenHide_.kill();
    // The menu may be caught half way out, so the reused tween must take its start from where the
    // menu stands now.
    tweenShow_.invalidate();
    tweenShow_.restart();
    setTouchable(true);
    setVisible(true);
    music_->adjustVisibility();
    sound_->adjustVisibility();
    c.s->p(SoundsEnum::UiHenHouseIntro);
    showHint();
}

void ChickenHouseMenu::showHint() {
    const bool due = HintChain::claimMenuEntry(c);
    arrow_->setVisible(due);
    if (!due) {
        return;
    }
    arrow_->startVerticalAnimation();
    pointArrowAt(lettersOf(*upgradeBtnReference_));
}

// Walks the entry's tree and unites the drawn letters of each text field it finds, converted to
// the menu's space. An entry without a text field yields its own bounds instead.
Rect ChickenHouseMenu::lettersOf(Node& entry) const {
    std::optional<Rect> letters;
    const std::function<void(Node&)> visit = [&](Node& node) {
        if (const auto* text = dynamic_cast<const TextField*>(&node)) {
            const Rect drawn = text->matrixTo(this).apply(text->textBounds());
            letters = letters ? letters->united(drawn) : drawn;
        } else if (Container* container = node.asContainer()) {
            for (const auto& child : container->children()) {
                visit(*child);
            }
        }
    };
    visit(entry);
    return letters.value_or(entry.boundsIn(this));
}

void ChickenHouseMenu::pointArrowAt(const Rect& letters) {
    // Turned a quarter back, the arrow points down and to the left at the upper end of the word's
    // last letter, from the free wood above the end of the entry. Its bob runs along the same
    // line: at the nearest it stops a little short of the letter, and at the farthest it stays on
    // the menu and on the screen. Hanging below the entry, it had only the narrow gap to the next
    // one; lying along the entry, it touched the letter at one end of its bob and poked past the
    // end of the plank at the other.
    arrow_->setRotation(-PI / 2);
    const Point nearest{letters.right() + ARROW_GAP, letters.top() - ARROW_GAP};
    const BobReach reach = arrow_->reach();
    arrow_->setScale(1);
    const Rect picture = arrow_->localBounds();
    const double swing = reach.most - reach.least;
    // After the quarter turn the picture's height lies across the menu and its width runs up it.
    // With 92 free across for a height of 60 and a swing of 20, the first limit is 1.15; with 60
    // free above for a width of 80, the second is 0.6, and it wins. The cap of 1 keeps the arrow
    // from being enlarged.
    const double scale =
        std::min({1.0, (menuWidth - ARROW_GAP - nearest.x) / (picture.height + swing),
                  (nearest.y - ARROW_GAP) / (picture.width + swing)});
    arrow_->setScale(scale);
    // A picture moved by the least of its bob, along the diagonal turned up and to the right.
    arrow_->setPosition(nearest.x - scale * reach.least, nearest.y + scale * reach.least);
}

void ChickenHouseMenu::hide() {
    tweenShow_.kill();
    tweenHide_.invalidate();
    tweenHide_.restart();
    // An untouchable menu cannot be dismissed a second time while it slides out.
    setTouchable(false);
    arrow_->setVisible(false);
    hideCallback_();
    c.s->p(SoundsEnum::UiHenHouseOutro);
}

void ChickenHouseMenu::hideThen(Callback afterHide) {
    // Stored before hide runs, so isChoicePending already holds when hide calls the owner back,
    // and holds until the slide has ended.
    afterHideCall_ = std::move(afterHide);
    hide();
}

void ChickenHouseMenu::onHidden() {
    setVisible(false);
    // The member is emptied before the call, so the choice runs once and the menu no longer counts
    // as pending while it does. After a plain hide there is nothing to run.
    if (const Callback choice = std::exchange(afterHideCall_, nullptr)) {
        choice();
    }
}

void ChickenHouseMenu::onBackAreaTouch(const TouchEvent& event) {
    // A touch can end after closing has begun; without the first test it would restart the slide
    // and call the owner back again.
    if (touchable() && event.getTouch(*goBackBlend_, TouchPhase::Ended) != nullptr) {
        hide();
    }
}

} // namespace qv
