#pragma once

#include "platform/display/Container.h"

#include <map>

namespace qv {

class Context;
class EngineContext;
class HudWindow;
class ImageScaled;

/// Shows the icon of a power-up that was just used, pulsing, for a moment; one at a time.
class AnimatedPowerUpHud final : public Container {
public:
    AnimatedPowerUpHud(Context& c, EngineContext& ec, const HudWindow& hudWnd);

private:
    static constexpr double HEIGHT_SHARE = 0.25;
    static constexpr double ICON_SCALE = 1.5;
    static constexpr double ENTRY_SECONDS = 0.5;
    static constexpr double EXIT_SECONDS = 0.3;
    static constexpr double FAINTEST = 0.35;
    static constexpr double PULSE_STEP = 0.05;

    void onPowerUpUsed(int id);
    ImageScaled& iconOf(int id);
    void pulse();
    void dismiss();

    Context& c;
    const HudWindow& hudWnd_;
    std::map<int, std::shared_ptr<ImageScaled>> icons_;
    /// Null as soon as the icon starts to shrink away.
    ImageScaled* current_ = nullptr;
    Millis shownAt_ = 0;
    bool fading_ = true;
};

} // namespace qv
