/*
 * Gives an air obstacle a movement pattern by weighted chance, then moves it a little at each
 * step. init() reads how far the hero has glided, lets the weights grow and draws the step, the
 * turning point and the pattern; updatePosition() then relies on those values until the next
 * init() or detach(). The weights belong to one obstacle, while the mark that paces their growth
 * is the caller's and is shared.
 */
#include "world/obstacles/ElementPositionMovement.h"

#include "app/Context.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "world/Element.h"

#include <cmath>
#include <numeric>

namespace qv {

ElementPositionMovement::ElementPositionMovement(Context& c, GameStateContext& gsc,
                                                 Element& obstacle)
    : c_(c), gsc_(gsc), obstacle_(obstacle) {}

void ElementPositionMovement::init(double& lastUpdateX) {
    const HeroState& hero = *gsc_.hero;
    const double pixelsPerMetre = gsc_.gameState->stats.PIXELS_TO_METERES;
    const double glideStartX = hero.machine().glideStartAtX;
    const double metresFlown = (hero.x - glideStartX) / pixelsPerMetre;
    // The glide's first metres also undo earlier growth: the weights return to their base, and the
    // shared mark moves to where this glide began.
    if (metresFlown < CALM_METRES) {
        pattern_ = Pattern::None;
        weights_ = BASE_WEIGHTS;
        lastUpdateX = glideStartX;
        return;
    }
    // The mark is shared, so one obstacle's growth holds back that of the others until the hero is
    // more than 10 metres further on.
    if ((hero.x - lastUpdateX) / pixelsPerMetre > METRES_BETWEEN_UPDATES) {
        lastUpdateX = hero.x;
        growWeights(metresFlown);
    }
    step_ = c_.random.between(MIN_STEP, MAX_STEP);
    travelled_ = 0;
    turnOffset_ = c_.random.between(MIN_TURN_OFFSET, MAX_TURN_OFFSET);
    drawPattern();
}

void ElementPositionMovement::growWeights(double metresFlown) {
    // The gain follows the whole distance flown: at 100 metres Follow gains 0.15, the next three
    // 0.055 each and None nothing. Dividing by the sum then lowers None's share.
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        weights_[i] += GROWTH_PER_METRE[i] * metresFlown;
    }
    if (const double sum = std::accumulate(weights_.begin(), weights_.end(), 0.0); sum > 1) {
        for (double& weight : weights_) {
            weight /= sum;
        }
    }
}

void ElementPositionMovement::drawPattern() {
    const double draw = c_.random.next();
    double bound = 0;
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        bound += weights_[i];
        // With the base weights the bounds run 0.38, 0.56, 0.74, so a draw of 0.6 gives Vertical.
        // If no bound exceeds the draw, the former pattern stays.
        if (draw < bound) {
            pattern_ = static_cast<Pattern>(i);
            return;
        }
    }
}

void ElementPositionMovement::updatePosition() {
    switch (pattern_) {
    case Pattern::Follow:
        follow();
        break;
    case Pattern::Horizontal:
        obstacle_.x -= HORIZONTAL_SPEED_FACTOR * step_;
        break;
    case Pattern::Vertical:
        bob();
        break;
    case Pattern::Circle:
        circle();
        break;
    case Pattern::None:
        break;
    }
}

void ElementPositionMovement::follow() {
    const HeroState& hero = *gsc_.hero;
    // An obstacle that the hero has reached or passed no longer follows.
    if (obstacle_.x <= hero.x + hero.sizeX) {
        return;
    }
    const double distance = std::hypot(obstacle_.x - hero.x, obstacle_.y - hero.y);
    if (distance <= FOLLOW_MIN_DISTANCE || distance > FOLLOW_MAX_DISTANCE) {
        return;
    }
    // The added 1 keeps closeness above zero at the greatest distance. At 1500 pixels closeness is
    // about 0.5, so a step covers about 0.002 of the way.
    const double closeness = 1 - distance / (FOLLOW_MAX_DISTANCE + 1);
    const double share = FOLLOW_SHARE * closeness * closeness;
    obstacle_.x += (hero.getSimpleCollisionPointX() - obstacle_.x) * share;
    obstacle_.y += (hero.getSimpleCollisionPointY() - obstacle_.y) * share;
}

void ElementPositionMovement::bob() {
    // The direction changes only beyond the offset: with a step of 2 and an offset of 150 it turns
    // at 152, and at 150 on the way back it no longer matches, so it goes on to -152.
    if (std::abs(travelled_) > turnOffset_) {
        movingDown_ = travelled_ < 0;
    }
    const double move = movingDown_ ? step_ : -step_;
    obstacle_.y += move;
    travelled_ += move;
}

// Each call turns the heading by one degree, so 360 calls close the circle. A step of 2 moves 5
// pixels a call.
void ElementPositionMovement::circle() {
    const double heading = travelled_ * RADIANS_PER_DEGREE;
    obstacle_.x += CIRCLE_SPEED_FACTOR * step_ * std::cos(heading);
    obstacle_.y += CIRCLE_SPEED_FACTOR * step_ * std::sin(heading);
    travelled_ += 1;
}

} // namespace qv
