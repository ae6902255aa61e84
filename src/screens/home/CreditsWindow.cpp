/*
 * Lays out a board of credits in the constructor: a header plank and three groups, each a golden
 * heading with lines below it. The header is a working button, whose tap plays a sound and reports
 * an achievement, and also adds coins if there is a debug console. Closing slides the board out
 * before the manager returns to the main window.
 */
#include "screens/home/CreditsWindow.h"

#include "app/BuildSettings.h"
#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/audio/Sounds.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/text/TextField.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "screens/CommonHudComponents.h"
#include "screens/WindowsManager.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/labels/TextFields.h"

namespace qv {

CreditsWindow::CreditsWindow(Context& context, EngineContext& engineContext,
                             WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, LOOK) {
    const I18n& i18n = *c.i18n;
    const auto secret = addOnBoard<ButtonNormal>(
        {0.5, 0}, {0, HEADER_DROP}, c, [this] { onHeaderTapped(); }, i18n.tr("CREDITS"));
    // Only the plank's picture is stretched, so the letters keep their shape; the scale then
    // shrinks both. A picture 400 wide becomes 460 and shows at 299.
    secret->image->setWidth(secret->image->width() * HEADER_PLANK_STRETCH);
    secret->setScale(HEADER_SCALE);
    addGroup(DEVELOPMENT_AT, "DEVELOPMENT",
             {i18n.tr("THE GAMEPLAY TEAM"), i18n.tr("THE ENGINE TEAM")});
    addGroup(GRAPHICS_AT, "GRAPHICS", {i18n.tr("THE ART TEAM")});
    addGroup(COMPANY_AT, "COMPANY",
             {i18n.tr("VANDREL GAMES"), i18n.tr("VISIT US AT %0", siteAddress()),
              i18n.tr("VERSION: %0", BuildSettings::VERSION)});
    addCloseButton([this] { hide(); }, CLOSE_SCALE);
}

void CreditsWindow::addGroup(Point share, const char* heading,
                             std::initializer_list<std::string> lines) {
    addLine(share, 0, c.i18n->tr(heading), HEADING_SIZE)->setColor(Font::COLOR_GOLDEN_YELLOW);
    double drop = HEADING_GAP;
    for (const std::string& line : lines) {
        // The gap counts once and the pitch for each line, so lines stand 62, 112 and 162 below
        // the heading.
        drop += LINE_PITCH;
        addLine(share, drop, line, LINE_SIZE);
    }
}

std::shared_ptr<TextField> CreditsWindow::addLine(Point share, double drop, const std::string& text,
                                                  double size) {
    auto line = makeLabelField(c, text, size);
    // With the pivot in the middle, the share and the drop name the centre of the text, and a
    // longer line grows equally to both sides.
    line->centrePivot();
    placeOnBoard(*line, share, {0, drop});
    addChild(line);
    return line;
}

std::string CreditsWindow::siteAddress() const {
    constexpr std::string_view SCHEME_END = "://";
    const std::string& url = c.defaults().vandrelgamesUrl;
    const std::size_t scheme = url.find(SCHEME_END);
    // Cuts through the end of the first separator; an address without one is returned whole.
    return scheme == std::string::npos ? url : url.substr(scheme + SCHEME_END.size());
}

void CreditsWindow::hide() {
    slideOut([this] { wndMgr.leaveCredits(); });
}

void CreditsWindow::onHeaderTapped() {
    if (c.debugConsole) {
        Player& player = c.mainModel->player;
        // The balance must be read before the coins are added, since the display is handed the old
        // figure and the change.
        wndMgr.commonComponents->quickCoinsChange(player.getCoins(), DEBUG_COINS);
        player.addCoins(DEBUG_COINS);
    }
    c.s->p(SoundsEnum::UiCredits);
    ec.gameState->gsc.achievements->update(AchievementTypes::DISCOVER_SECRET_BUTTON);
}

} // namespace qv
