/*
 * A quad over the whole stage that fades with two paused tweens, made once and restarted as
 * needed. Its touchable flag changes as soon as a fade begins, so the flag tells whether the veil
 * counts as up while its alpha still lags behind.
 */
#include "screens/DimmingLayer.h"

#include "app/Context.h"
#include "app/layouts/LayoutsManager.h"

namespace qv {

DimmingLayer::DimmingLayer(Context& c)
    : Quad(c.layouts->stageWidth() + 1, c.layouts->stageHeight(), 0) {
    // The extra unit above covers the fraction that the stage's whole-numbered width leaves out.
    setVisible(false);
    setTouchable(false);
    fadeIn_ = c.tweens.to(*this, *this, FADE_SECONDS).alpha(STRENGTH).paused();
    fadeOut_ = c.tweens.to(*this, *this, FADE_SECONDS)
                   .alpha(0)
                   .onComplete([this] { setVisible(false); })
                   .paused();
}

void DimmingLayer::raise() {
    fadeOut_.kill();
    setTouchable(true);
    if (visible()) {
        fadeIn_.kill();
        setAlpha(STRENGTH);
    } else {
        setAlpha(0);
        setVisible(true);
        fadeIn_.restart();
    }
}

void DimmingLayer::lower() {
    fadeIn_.kill();
    setTouchable(false);
    // raise() may have been cut short, so the fade has to start from the present alpha.
    fadeOut_.invalidate();
    fadeOut_.restart();
}

} // namespace qv
