/*
 * Runs the home screen: a tap area over the whole stage that leads on to a run, with the sign, the
 * balance, the hen house and its side menu above it. show and hide switch the moving parts on and
 * off together. Opening or closing the menu animates a single number, the shift, from which
 * placeBeside derives the places of the sign, the house and the label. The label's alpha has two
 * sources, another window lying over this one and the menu being open, which are kept apart and
 * multiplied.
 */
#include "screens/home/MainWindow.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "screens/HintChain.h"
#include "screens/WindowsManager.h"
#include "screens/home/ChickenHouseButton.h"
#include "screens/home/ChickenHouseMenu.h"
#include "screens/home/SwingingLogo.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/AddCoinsWidget.h"
#include "ui/effects/AnimatedArrow.h"
#include "ui/effects/Oscillations.h"
#include "ui/labels/LabelAloneComp.h"

#include <algorithm>

namespace qv {

MainWindow::MainWindow(Context& context, EngineContext& engineContext, WindowsManager& manager)
    : Window(context, engineContext, manager) {
    // Children added later lie on top. The tap area covers the whole stage, so it has to come
    // first, or it would lie over the buttons.
    addTapToPlay();
    addLogos();
    addChickenHouse();
    // For a player already logged in the button is not built and gameCenter_ stays null, which is
    // why later uses test it.
    if (!c.mainModel->settings.loggedToGameCenter) {
        addGameCenter();
    }
    chickenHouseMenu = add<ChickenHouseMenu>(c, ec, wndMgr, [this] { onMenuClosing(); });
    const double inset = COINS_INSET_SHARE * stageWidth();
    balance_ = add<AddCoinsWidget>(c, [this] { wndMgr.enterStore(); });
    balance_->setPosition(inset, inset);
    // However full the purse, the balance ends short of the sign's left rope.
    balance_->fitBefore(logo_->leftRopeReach() - BALANCE_CLEARANCE, AddCoinsWidget::SCALE);
    arrow_ = add<AnimatedArrow>(c);

    // The menu listens to the same two events, so the mark on the house comes up along with the
    // marks on the entries inside.
    for (const auto& refresh : {WndToWndMediator::REFRESH_UPGRADES_INDICATOR,
                                WndToWndMediator::REFRESH_MISSIONS_INDICATOR}) {
        ec.hudMediator->wndToWnd.on(refresh, chickenHouseBtn_.get(),
                                    &ChickenHouseButton::showIndicator);
    }
}

Point MainWindow::margin() const {
    const double share = c.defaults().mainHudElementsMarginRatio;
    return {share * stageWidth(), share * stageHeight()};
}

void MainWindow::addTapToPlay() {
    tapToPlay_ = add<LabelAloneComp>(c, c.i18n->tr("TAP TO PLAY"));
    tapToPlay_->setScale(LABEL_SCALE);
    tapToPlay_->setX(stageWidth() / 2);
    // The transparent quad gives the button its size; without a child it would have no area to
    // tap.
    const auto tapToPlayBlend = add<BaseButton>([this] { tapToPlayTapped(); });
    tapToPlayBlend->add<Quad>(stageWidth(), stageHeight())->setAlpha(0);
}

void MainWindow::addLogos() {
    logo_ = add<SwingingLogo>(c);
    logo_->setPosition(stageWidth() / 2, -LOGO_RISE * margin().y);

    const auto companyLogo = add<TapButton>(
        c, [this] { c.device.openUrl(c.defaults().vandrelgamesUrl); },
        UiTexturesEnum::COMPANY_LOGO);
    companyLogo->setScale(COMPANY_LOGO_SCALE);
    companyLogo->setPosition(COMPANY_LOGO_INSET * margin().x + companyLogo->width() / 2,
                             stageHeight() - COMPANY_LOGO_INSET * margin().y -
                                 companyLogo->height() / 2);
}

void MainWindow::addChickenHouse() {
    chickenHouseBtn_ = add<ChickenHouseButton>(c, [this] { showChickenHouseMenu(); });
    const Node& house = *chickenHouseBtn_->image;
    // The place at rest, from which shifts are measured. The vertical margin is used here too, so
    // the gap at the right equals the one at the bottom.
    chickenHouseX_ = stageWidth() - margin().y - house.width() / 2;
    chickenHouseBtn_->setPosition(chickenHouseX_, stageHeight() - margin().y - house.height() / 2);
}

void MainWindow::addGameCenter() {
    gameCenter_ = add<TapButton>(
        c, [this] { gameCenterTapped(); }, c.iOS ? UiTexturesEnum::IOS : UiTexturesEnum::GOOGLE);
    const double inset = GAME_CENTER_INSET + gameCenter_->width() / 2;
    gameCenter_->setPosition(stageWidth() - inset, inset);
}

void MainWindow::show() {
    setVisible(true);
    // Undoes hide, which parks the window one stage width to the left.
    setX(0);
    setTouchable(true);
    // bobLabel adds to the current height frame by frame, so without this reset the label would
    // start from wherever the last showing left it.
    tapToPlay_->setY(LABEL_Y_SHARE * stageHeight());
    on(ENTER_FRAME, this, &MainWindow::bobLabel);
    logo_->start();
    ec.hudMediator->wndToWnd.askUpgradesIndicator();
    chickenHouseBtn_->start();

    ec.gameState->gsc.achievements->initService();
    // The login may have come after the button was built.
    if (gameCenter_ && c.mainModel->settings.loggedToGameCenter) {
        gameCenter_->setVisible(false);
    }
    showHints();
}

void MainWindow::hide() {
    setVisible(false);
    setX(-stageWidth());
    setTouchable(false);
    off(ENTER_FRAME, this, &MainWindow::bobLabel);
    logo_->stop();
    chickenHouseBtn_->stop();
}

void MainWindow::setCovered(bool covered) {
    const auto fade = [this](double alpha) {
        uncovered_ = alpha;
        balance_->setAlpha(alpha);
        logo_->setAlpha(alpha);
        showLabel();
    };
    cover_.kill();
    // Starts from the alpha reached so far: uncovered again at 0.4, the parts rise from 0.4 to 1
    // without a jump.
    cover_ = c.tweens.over(*this, COVER_SECONDS).value(balance_->alpha(), covered ? 0 : 1, fade);
}

void MainWindow::bobLabel() {
    tapToPlay_->setY(tapToPlay_->y() + bobStep(c.clock.millis()));
}

void MainWindow::showHints() {
    Settings& settings = c.mainModel->settings;
    arrow_->setVisible(false);

    // The player's level decides which hint can appear: from this level on the one for the game
    // centre, below it the one for the hen house. tapToPlayTapped relies on the same split.
    if (c.mainModel->player.levelId >= c.defaults().levelToShowAchievementIcon) {
        if (gameCenter_ && gameCenter_->visible() && !settings.everLaunchedGameCenter) {
            // Set as the hint appears, so a single showing uses it up whether or not the button is
            // tapped.
            settings.everLaunchedGameCenter = true;
            const Rect picture = arrow_->localBounds();
            pointArrow(
                {gameCenter_->x() - picture.width / 1.5, gameCenter_->y() + picture.height / 3},
                90);
        }
    } else if (HintChain::claimHenHouse(c)) {
        // Its tip lands on the roof, and never goes further in than the wall below it.
        const Rect house = chickenHouseBtn_->image->boundsIn(this);
        pointArrow({house.x + HOUSE_ROOF_IN * house.width, house.y + HOUSE_ROOF_IN * house.height},
                   180);
    }
}

void MainWindow::pointArrow(Point tip, double degrees) {
    arrow_->setPosition(tip.x, tip.y);
    arrow_->setRotation(degrees * RADIANS_PER_DEGREE);
    arrow_->startCrossAnimation();
    arrow_->setVisible(true);
}

void MainWindow::tapToPlayTapped() {
    // The pending choice will open its own window when the menu has slid out, and a run must not
    // start in the meantime.
    if (chickenHouseMenu->isChoicePending()) {
        return;
    }
    // Below this level a visible arrow can only be the one at the hen house, so the tap follows it
    // into the menu instead of starting a run. This must be worked out before the arrow is hidden.
    const bool hintsAtMenu =
        arrow_->visible() && c.mainModel->player.levelId < c.defaults().levelToShowAchievementIcon;
    arrow_->setVisible(false);
    if (hintsAtMenu) {
        showChickenHouseMenu();
    } else {
        wndMgr.leaveMain();
    }
}

void MainWindow::gameCenterTapped() {
    ec.gameState->gsc.achievements->doInitService();
    c.mainModel->settings.everLaunchedGameCenter = true;
    gameCenter_->setVisible(false);
    arrow_->setVisible(false);
}

void MainWindow::showChickenHouseMenu() {
    // Showing the menu now would kill the slide out that the chosen window is waiting for.
    if (chickenHouseMenu->isChoicePending()) {
        return;
    }
    arrow_->setVisible(false);
    BaseButton::dropPressesIn(*this);
    chickenHouseBtn_->clearIndicator();
    chickenHouseMenu->show();
    shiftTo(1, SHIFT_ASIDE_SECONDS, Ease::StrongOut);
    // Stays held until onMenuClosing starts the breathing afresh.
    chickenHouseBtn_->holdBreath();
}

void MainWindow::onMenuClosing() {
    shiftTo(0, SHIFT_BACK_SECONDS, Ease::CubicInOut);
    chickenHouseBtn_->breathe();
}

// A share of 1 makes room for the whole menu and 0 goes back to rest.
void MainWindow::shiftTo(double share, double seconds, Ease ease) {
    shift_.kill();
    // The start is read from where the house stands, so a shift can turn round midway: with a rest
    // at 1100 and the house at 900, it sets out from 200.
    shift_ = c.tweens.over(*this, seconds)
                 .value(chickenHouseX_ - chickenHouseBtn_->x(), share * chickenHouseMenu->menuWidth,
                        [this](double shift) { placeBeside(shift); })
                 .ease(ease);
}

void MainWindow::placeBeside(double shift) {
    placeLogo(shift);
    chickenHouseBtn_->setX(chickenHouseX_ - shift);
    // On a narrow screen the hen house would run over the label, so it pushes it along.
    const double clearance = (chickenHouseBtn_->image->width() + tapToPlay_->width()) / 2;
    // The label goes to the middle of the free part unless the house is too near. On a stage of
    // 1000 with a shift of 400 that middle is 300; with the house at 450, and 200 needed for
    // clearance and gap, the label goes to 250.
    tapToPlay_->setX(
        std::min((stageWidth() - shift) / 2, chickenHouseBtn_->x() - clearance - LABEL_GAP));
    // While the menu is open a tap beside it only closes it, so the label would promise what a
    // tap does not do; it also lay over the woman who stands there.
    menuShare_ = std::clamp(shift / chickenHouseMenu->menuWidth, 0.0, 1.0);
    showLabel();
}

// Centres the sign in the space beside the menu. If its left rope would then swing into the
// balance, the sign moves right, and only if that takes it into the menu is it shrunk. The swing
// bounds are relative to the sign's own position, so x is added to compare them with the stage.
void MainWindow::placeLogo(double shift) {
    const Rect& rope = logo_->leftRopeSwing();
    const Rect& board = logo_->boardSwing();
    const Rect& sign = logo_->swing();
    // The same height that addLogos gives the sign; if the two differed, the sign would jump at
    // the first shift.
    const double restY = -LOGO_RISE * margin().y;
    const double ropeFloor = balance_->drawnRight() + BALANCE_CLEARANCE;
    // The limit on the right: the panel sticks out beyond the menu's own edge, so its overhang is
    // taken off too.
    const double room = stageWidth() - shift - ChickenHouseMenu::PANEL_OVERHANG - MENU_CLEARANCE;
    double scale = 1;
    double x = (stageWidth() - shift) / 2;
    if (x + rope.left() < ropeFloor) {
        x = ropeFloor - rope.left();
        if (x + sign.right() > room) {
            // Fits the full swing between the two limits. With limits of 300 and 600 and a swing
            // from -100 to 300, the scale is 300 / 400 = 0.75 and x becomes 375, so the sign
            // reaches from 300 to 600. If the limits cross, the scale is 0.
            scale = std::clamp((room - ropeFloor) / (sign.right() - rope.left()), 0.0, 1.0);
            x = ropeFloor - scale * rope.left();
        }
    }
    // A smaller sign keeps its top where it was. With the menu open, one that reaches in under
    // the balance hangs below it; it drops as the menu opens, and is back where it always hangs
    // once the menu has closed.
    const double balanceBottom = balance_->y() + balance_->scaleY() * balance_->drawnDepth();
    // How far the board must come down to clear the balance; 0 if it hangs low enough already.
    const double depth = std::max(0.0, balanceBottom + BALANCE_CLEARANCE - (restY + board.top()));
    const double under = ropeFloor > x + scale * board.left() ? 1 : 0;
    const double opened = std::clamp(shift / chickenHouseMenu->menuWidth, 0.0, 1.0);
    // At a scale of 0.75 a board top at 200 would rise to 150, so the first term adds 50. With a
    // depth of 40 and the menu half open, the second adds 20 if the board reaches under the
    // balance.
    const double drop = (1 - scale) * board.top() + depth * under * opened;
    logo_->setScale(scale);
    logo_->setPosition(x, restY + drop);
}

void MainWindow::showLabel() {
    // As a product, neither fade undoes the other: half covered with the menu half open gives
    // 0.25, and the label returns in full only when both have ended.
    tapToPlay_->setAlpha(uncovered_ * (1 - menuShare_));
}

} // namespace qv
