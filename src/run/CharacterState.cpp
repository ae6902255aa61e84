/*
 * Holds the state that hero and pursuers share and decides when a character that should be moving
 * is really standing or falling. Loading a shape sets the box and the point offsets, and the world
 * points are derived from these at every refresh. The idle and fall checks compare the position
 * with the last one and count steps in a row before they switch the state machine, so one odd step
 * changes nothing.
 */
#include "run/CharacterState.h"

#include "app/Context.h"
#include "app/content/CharacterShape.h"
#include "app/content/DefaultValues.h"
#include "engine/EngineContext.h"
#include "platform/core/Numbers.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "run/ports/EnginePort.h"

namespace qv {
namespace {

// Truncation goes towards zero on both sides: at a scale of 2, 25 becomes 12 and -25 becomes -12.
std::vector<Point> loadPoints(const std::vector<Point>& contentPoints, double scale) {
    std::vector<Point> offsets;
    for (const Point& point : contentPoints) {
        offsets.push_back({std::trunc(point.x / scale), std::trunc(point.y / scale)});
    }
    return offsets;
}

void calculatePoints(Point origin, const std::vector<Point>& offsets, std::vector<Point>& points) {
    points.resize(offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        points[i] = {origin.x + offsets[i].x, origin.y + offsets[i].y};
    }
}

} // namespace

CharacterState::CharacterState(Context& context, GameStateContext& gameStateContext,
                               EngineContext& ec)
    : c(context), gsc(gameStateContext), ec_(ec) {}

// The box and the collision points are divided by the global scale, while the skeleton anchor and
// the simple collision point are taken as they are. The final refresh is needed because the world
// points would otherwise still belong to the old shape.
void CharacterState::loadShape(const CharacterShape& shape) {
    const double scale = c.defaults().globalCharacterScale;
    sizeX = truncate(shape.sizeX / scale);
    sizeY = truncate(shape.sizeY / scale);
    skeletonOffsetX = shape.skeletonX;
    skeletonOffsetY = shape.skeletonY;
    simpleCollPointOffset_ = {shape.simpleCollisionPointOffsetX, shape.simpleCollisionPointOffsetY};
    upOffsets = loadPoints(shape.collisionPoints.up, scale);
    downOffsets = loadPoints(shape.collisionPoints.down, scale);
    rightOffsets = loadPoints(shape.collisionPoints.right, scale);
    updateCollisionPoints();
}

void CharacterState::updateCollisionPoints() {
    calculatePoints({x, y}, upOffsets, upPoints);
    calculatePoints({x, y}, downOffsets, downPoints);
    calculatePoints({x, y}, rightOffsets, rightPoints);
}

// Only counts; the daze fields are cleared by endDazeState, which is a separate call.
void CharacterState::update() {
    if (dizzyReleaseAfter > 0) {
        dizzyReleaseAfter -= 1;
    }
}

void CharacterState::daze(double steps, double strength, Element* element) {
    dizzyReleaseAfter = steps;
    dizzyStrength = strength;
    dazedBy = element;
}

void CharacterState::endDazeState() {
    // Sent before the fields are cleared, since it carries dazedBy, and listeners can still read
    // the daze's last values.
    dispatch(DAZE_STATE_END, dazedBy);
    dizzyReleaseAfter = 0;
    dizzyStrength = 0;
    dazedBy = nullptr;
}

bool CharacterState::isMeantToMove() const {
    return fsm->is(FSM::RUNNING, FSM::WALKING, FSM::SUPER_RUNNING, FSM::DISAPPEARING,
                   FSM::ESCAPE_RUN);
}

void CharacterState::checkIdle() {
    // The clock power-up shortens every step, and a slowed run must not count as standing.
    const HeroPowerUpParams& clock = gsc.hero->powerUpParams;
    // A larger divider means shorter steps and so a lower threshold: a divider of 2 in all makes
    // it 1.5 / 2 = 0.75 pixels.
    const double divider = ec_.enginePort->physicsDivider() * clock.clockPowerup_slowTimeBy *
                           clock.clockPowerup_increaseHeroAbilityBy;
    const bool stuck = std::abs(lastX - x) < MIN_MOVEMENT / divider && isMeantToMove();
    // Walking turns idle after 20 stuck steps, the other moving states after 60. A single step
    // with enough movement starts the count again.
    const int limit = fsm->is(FSM::WALKING) ? MOVES_COUNT_TO_IDLE : 3 * MOVES_COUNT_TO_IDLE;

    noMoveProgressCount_ = stuck ? noMoveProgressCount_ + 1 : 0;
    if (noMoveProgressCount_ >= limit) {
        fsm->idle();
        noMoveProgressCount_ = 0;
    }
}

// A NaN height fails the comparison, so a character with no ground below does not start falling
// here.
bool CharacterState::canStartFalling() const {
    return heightAboveGround > MIN_HEIGHT_TO_FALL &&
           fsm->is(FSM::RUNNING, FSM::WALKING, FSM::SUPER_RUNNING, FSM::ESCAPE_RUN, FSM::CATCHING,
                   FSM::DOUBLE_JUMPING);
}

void CharacterState::checkFalling() {
    // Since y grows downwards, a positive difference is a drop. At a divider of 1, it takes ten
    // steps in a row of more than 2 pixels each to start a fall.
    const bool dropping =
        y - lastY > MIN_MOVEMENT_TO_FALL / ec_.enginePort->physicsDivider() && canStartFalling();

    fallProgressCount_ = dropping ? fallProgressCount_ + 1 : 0;
    if (fallProgressCount_ >= MOVES_COUNT_TO_FALL) {
        fsm->fall();
        fallProgressCount_ = 0;
    }
}

} // namespace qv
