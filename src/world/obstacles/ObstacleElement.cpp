/*
 * Ties a placed obstacle's kind, behaviour, movement and view together. setType() comes first,
 * since the edges and the broad test use what it sets; the view may come later, and until then
 * position updates move only the model. In play, a position update is followed by the broad test,
 * and a hit there leads to the behaviour.
 */
#include "world/obstacles/ObstacleElement.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentObstacles.h"
#include "run/CharacterState.h"
#include "run/GameStateContext.h"
#include "world/obstacles/ObstacleViewPort.h"
#include "world/obstacles/Obstacles.h"
#include "world/obstacles/actions/IObstaclePreparer.h"

#include <cmath>

namespace qv {

ObstacleElement::ObstacleElement(Context& context, GameStateContext& gameStateContext)
    : Element(context, gameStateContext, ""), movement_(context, gameStateContext, *this) {}

void ObstacleElement::setType(const ObstacleEntry& entry, double difficulty) {
    entity = &entry;
    cntId = entry.id;
    action_ = c_.cnt->cntObstacles->getActionForTypeId(entry.runtime.action);
    // Only the fallback grows with the difficulty: 1.5 gives 600, while a radius from the entry is
    // taken as it is.
    radiusX_ = entry.runtime.collRX.value_or(BROAD_RADIUS_X * difficulty);
    radiusY_ = entry.runtime.collRY.value_or(BROAD_RADIUS_Y);
    scale = difficulty;
    // A pooled model still holds its last placement's view link, flags and characters, which must
    // not affect the new one.
    data = {};
    references.clear();
}

void ObstacleElement::setViewElem(ObstacleViewPort& view) {
    data.view = &view;
    // The cast also gives null when there is no behaviour, so that case needs no test of its own.
    if (auto* preparer = dynamic_cast<IObstaclePreparer*>(action_)) {
        preparer->prepareView(view);
    }
}

bool ObstacleElement::simpleCheck(const CharacterState& character) const {
    return std::abs(character.getSimpleCollisionPointX() - x) < radiusX_ &&
           std::abs(character.getSimpleCollisionPointY() - y) < radiusY_;
}

void ObstacleElement::triggerAction(CharacterState& character) {
    if (action_) {
        action_->trigger(*this, character);
    }
}

void ObstacleElement::updatePosition() {
    movement_.updatePosition();
    if (data.view) {
        data.view->updatePosition(x, y);
    }
}

void ObstacleElement::initMovement() {
    // Passed by reference, because init() may move the mark for all air obstacles.
    movement_.init(gsc_.obstacles->airObstacles.lastWeightUpdateX);
}

// Bounds are offsets from x that grow with the scale: a left bound of -40 at scale 1.5 puts the
// edge 60 pixels before x.
double ObstacleElement::left() const {
    return x + entity->runtime.leftBound * scale;
}

double ObstacleElement::right() const {
    return x + entity->runtime.rightBound * scale;
}

double ObstacleElement::top() const {
    return y + entity->runtime.topBound * scale;
}

} // namespace qv
