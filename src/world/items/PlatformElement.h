#pragma once

#include "app/content/PlatformEntry.h"
#include "world/Element.h"

namespace qv {

/// What a platform asks of the picture that shows it.
class PlatformViewPort {
public:
    virtual ~PlatformViewPort() = default;

    /// Gives way a little under a landing.
    virtual void hit() = 0;
};

/// A floating board that characters can jump through from below and land on from above.
class PlatformElement final : public Element {
public:
    /// What holds for one placement.
    struct Data {
        bool visitedByHero = false;
        bool hitLastTime = false;
        PlatformViewPort* view = nullptr;
    };

    using Element::Element;

    const PlatformEntry& getEntity() const { return *entity_; }
    void setType(const PlatformEntry& entity, double newSize);
    bool simpleCheck(const CharacterState& character) const override;
    /// Lands the character, and counts the first visit: passing over the board is one too.
    void triggerAction(CharacterState& character);

    /// Degrees.
    double rotation = 0;
    double size = 1;
    /// Put into the sky for a flying hero.
    bool airPlatform = false;
    Data data;

private:
    /// How far below the surface a falling foot may have been one step before it lands.
    static constexpr int Y_TOLERANCE = 120;
    static constexpr double HALF_WIDTH = 600;
    static constexpr double HALF_HEIGHT = 500;
    static constexpr double SCREENSHOT_CHANCE = 0.15;

    void land(CharacterState& character, double depth);
    void countVisit();

    const PlatformEntry* entity_ = nullptr;
    // The surface, from the platform's point.
    double left_ = 0;
    double right_ = 0;
    double top_ = 0;
};

} // namespace qv
