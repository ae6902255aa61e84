#pragma once

#include "app/content/CollectableEntry.h"
#include "world/Element.h"

namespace qv {

/// What a collectable asks of the picture that shows it.
class CollectableViewPort {
public:
    virtual ~CollectableViewPort() = default;

    /// False while clipping hides it.
    virtual bool isShown() const = 0;
    virtual bool isGrabbed() const = 0;
    /// Plays the pick-up, which ends, at once or later, by counting the item and returning it.
    virtual void grab() = 0;
    /// Ends a pick-up that is still under way as it would have ended. One that ends at once has
    /// nothing left to do.
    virtual void finishGrab() {}
    virtual void updatePosition(double dx, double dy) = 0;
};

/// An item in the world that the hero can pick up.
class CollectableElement final : public Element {
public:
    using enum CollectableType;

    // Half the width and half the height of the pick-up box.
    static constexpr int COLLISION_RANGE_X = 95;
    static constexpr int COLLISION_RANGE_Y = 150;

    using Element::Element;

    bool simpleCheck(const CharacterState& character) const override;
    void backToPool();

    const CollectableEntry* entity = nullptr;
    /// Degrees.
    double rotation = 0;
    /// Null from each placement until a view takes the model.
    CollectableViewPort* view = nullptr;
};

} // namespace qv
