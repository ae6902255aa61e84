#pragma once

#include "world/Element.h"
#include "world/obstacles/ElementPositionMovement.h"

#include <vector>

namespace qv {

class IObstacleAction;
class ObstacleViewPort;
struct ObstacleEntry;

/// The model of one placed obstacle. Models are pooled, and take a kind at each placement.
class ObstacleElement final : public Element {
public:
    /// What lasts for one placement.
    struct Data {
        /// Null until the view side has caught up with the placement.
        ObstacleViewPort* view = nullptr;
        /// An obstacle that acts once has hit, or has been passed.
        bool triggered = false;
        /// A block was met from below, and no longer pushes back.
        bool omitedUnder = false;
    };

    ObstacleElement(Context& context, GameStateContext& gameStateContext);

    void setType(const ObstacleEntry& entry, double difficulty);
    /// Links the view and lets the behaviour prepare it, so the view must be in place by now.
    void setViewElem(ObstacleViewPort& view);

    /// The broad test, which says whether the behaviour should take a closer look.
    bool simpleCheck(const CharacterState& character) const override;
    void triggerAction(CharacterState& character);

    /// One step of the movement pattern; the view follows.
    void updatePosition() override;
    void initMovement();
    void detachMovement() { movement_.detach(); }

    // The edges of the body, in the world.
    double left() const;
    double right() const;
    double top() const;

    const ObstacleEntry* entity = nullptr;
    /// In degrees.
    double rotation = 0;
    /// The difficulty given at placement, which sizes the picture and the body alike.
    double scale = 1;
    Data data;
    /// The characters that have been over or under it. They are only ever compared.
    std::vector<const CharacterState*> references;

private:
    static constexpr double BROAD_RADIUS_X = 400;
    static constexpr double BROAD_RADIUS_Y = 1500;

    IObstacleAction* action_ = nullptr;
    double radiusX_ = 0;
    double radiusY_ = 0;
    ElementPositionMovement movement_;
};

} // namespace qv
