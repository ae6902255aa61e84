/*
 * Turns HOP_NOTIFY into a banner: 0 metres means the record is beaten and adds a sound, any other
 * number goes into the text, and a timer hides the banner after 2000 ms.
 */
#include "screens/hud/HopHud.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "run/buses/Mediator.h"

namespace qv {

HopHud::HopHud(Context& c, EngineContext& ec) : c(c), banner_(add<PlankBanner>(c, STYLE)) {
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::HOP_NOTIFY, this, &HopHud::onHop);
}

void HopHud::onHop(int metres) {
    if (metres == 0) {
        c.s->p(SoundsEnum::UiLevelUp);
        banner_->show(c.i18n->tr("NEW RECORD SET!"));
    } else {
        banner_->show(c.i18n->tr("%0M TO NEW RECORD!", metres));
    }
    c.timers.after(*this, SHOWN_TIME, [this] { banner_->hide(); });
}

} // namespace qv
