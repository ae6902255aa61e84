#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <optional>

namespace qv {

class EngineContext;
class HeroState;

/// The shielded sprint that the player can buy with the whole energy bar.
class HeroEscapeRun final : public Owner {
public:
    HeroEscapeRun(HeroState& hero, EngineContext& ec);

    void reset();
    /// Ends the sprint and its shield on time, and offers the next one on the HUD.
    void update();

    bool isOn() const { return escapeRunOn_; }
    /// A daze this soon after the start does not cost the player the escape.
    bool hasJustStarted() const;
    /// The shield now has another source, and must not end with the sprint.
    void disownShield() { hasRessurectShieldFromEscapeRun_ = false; }

private:
    static constexpr Millis DAZE_GRACE = 1500;
    static constexpr double SCREENSHOT_CHANCE = 0.2;

    void start();
    void end();
    bool isOffered() const;
    bool hasLasted(Millis duration) const;

    HeroState& hero_;
    EngineContext& ec_;
    std::optional<Millis> escapeRunStart_;
    bool escapeRunOn_ = false;
    bool hasRessurectShieldFromEscapeRun_ = false;
};

} // namespace qv
