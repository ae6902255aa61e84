/*
 * Shows the watch-out picture when the event given to the constructor fires, then checks its age
 * on every frame until it may go. The frame listener lives only as long as the picture is visible.
 */
#include "screens/hud/NpcAproachingHud.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "run/buses/Mediator.h"
#include "screens/hud/HudWindow.h"
#include "ui/UiTexturesEnum.h"

namespace qv {

NpcAproachingHud::NpcAproachingHud(Context& c, EngineContext& ec, const HudWindow& hudWnd,
                                   const Event<>& warning)
    : c(c), hudWnd_(hudWnd) {
    add<ImageScaled>(c, UiTexturesEnum::HUD_WATCH_OUT_INDICATOR);
    setPosition(MARGIN, (c.layouts->stageHeight() - height()) / 2);
    setTouchable(false);
    setVisible(false);
    ec.hudMediator->stateToWnd.on(warning, this, &NpcAproachingHud::warn);
}

void NpcAproachingHud::warn() {
    // A repeated warning neither prolongs the picture nor adds a second listener.
    if (visible()) {
        return;
    }
    shownAt_ = c.now;
    setVisible(true);
    on(ENTER_FRAME, this, &NpcAproachingHud::expire);
    c.s->p(SoundsEnum::UiHudWatchOutAlert);
}

void NpcAproachingHud::expire() {
    // While a window is up the picture stays, however old, and can go on the first frame after the
    // flag falls.
    if (!hudWnd_.isAnyWindowPoppedUp && c.now - shownAt_ > c.defaults().maxNpcWatchOutVisibleMs) {
        setVisible(false);
        off(ENTER_FRAME, this, &NpcAproachingHud::expire);
    }
}

} // namespace qv
