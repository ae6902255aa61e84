/*
 * Searches for the gesture to begin next by playing candidates out on copies of an imagined hero
 * and comparing scores. `choose` rolls the untouched hero forward, and `follow` plays a gesture
 * from each of those frames until the hero stops, passes the horizon, stands still or comes down
 * in a new column. From there `bestFrom` tries the ways on, so the two call each other in turn.
 * What `bestFrom` learns stays in `known_` for the life of the planner, so a new starting hero
 * needs a new planner.
 */
#include "support/players/Planner.h"

#include <cmath>

namespace qv {
namespace {

constexpr int TAP_FRAMES = 4;
constexpr int HOLD_FRAMES = 45;
/// Nobody jumps again on the very frame of a landing.
constexpr int RECOVERY_FRAMES = 4;
constexpr int LONGEST_GESTURE = 600;

// Later gestures are tried only at places this far apart.
constexpr double PLACE_WIDTH = 80;
constexpr double PLACE_WIDTH_IN_FLIGHT = 240;
constexpr double PLACE_HEIGHT = 60;
constexpr long PLACES_IN_A_COLUMN = 1 << 20;

// In coins.
constexpr double COST_OF_STANDSTILL = 120;
/// Of two equal ways, the one that begins sooner is taken.
constexpr double COST_OF_WAITING_A_FRAME = 0.001;

Gesture::Touch tapAt(int frame) {
    return {frame, frame + TAP_FRAMES};
}

long columnOf(const ImaginedHero& hero) {
    return std::lround(hero.foot.x / (hero.isGliding() ? PLACE_WIDTH_IN_FLIGHT : PLACE_WIDTH));
}

} // namespace

Planner::Planner(const ImaginedHero& hero, double horizon, bool wantsToFly)
    : start_(hero), horizon_(horizon) {
    const int top = static_cast<int>(hero.framesToTop());
    // The lower bound keeps the second press behind the first release: a `top` of 4 would give 3,
    // within the first tap, so 6 is taken. A `top` of 20 gives 15.
    const int again = std::max(top * 3 / 4, TAP_FRAMES + 2);
    beats_ = {{{tapAt(0)}}};
    jumps_ = {
        {{tapAt(0)}},
        {{Gesture::Touch{0, HOLD_FRAMES}}},
        {{Gesture::Touch{0, (top + HOLD_FRAMES) / 2}}},
        {{tapAt(0), tapAt(again)}},
        {{tapAt(0), {again, again + HOLD_FRAMES}}},
    };
    if (wantsToFly) {
        jumps_.push_back({{tapAt(0), tapAt(again), tapAt(2 * again)}});
    }
}

const std::vector<Gesture>& Planner::gesturesFor(const ImaginedHero& hero) const {
    return hero.isFlying() ? beats_ : jumps_;
}

std::optional<Planner::Plan> Planner::choose(int frames, int slack) {
    std::vector<ImaginedHero> untouched{start_};
    while (std::ssize(untouched) < frames + slack + 1) {
        untouched.push_back(untouched.back());
        if (!untouched.back().stopped) {
            untouched.back().advance();
        }
    }

    std::optional<Plan> best;
    // Doing nothing is charged for the whole span, so a gesture has to beat it by score or by
    // beginning sooner.
    double bestScore = follow(untouched.back(), {}) - COST_OF_WAITING_A_FRAME * frames;
    std::vector<double> scores(frames + slack);
    for (const Gesture& gesture : gesturesFor(start_)) {
        for (int wait = 0; wait < frames + slack; ++wait) {
            scores[wait] = follow(untouched[wait], gesture);
        }
        // With 12 frames and a slack of 3, the last window covers scores 11 to 14 of 15, so it
        // never runs past the end.
        for (int wait = 0; wait < frames; ++wait) {
            const auto first = scores.begin() + wait;
            const double score =
                *std::min_element(first, first + slack + 1) - COST_OF_WAITING_A_FRAME * wait;
            if (score > bestScore) {
                bestScore = score;
                best = {gesture, wait};
            }
        }
    }
    return best;
}

double Planner::follow(ImaginedHero hero, const Gesture& gesture) {
    const int lastPress = gesture.lastPress();
    // Without a press there is no landing to recover from, so the first new column ends the walk.
    int steadyFrames = lastPress < 0 ? RECOVERY_FRAMES : 0;
    for (int frame = 0; frame < LONGEST_GESTURE; ++frame) {
        if (hero.stopped || hero.foot.x > horizon_) {
            return hero.score;
        }
        if (gesture.pressesAt(frame)) {
            hero.press();
        } else if (gesture.releasesAt(frame)) {
            hero.release();
        }
        const long column = columnOf(hero);
        hero.advance();
        if (frame <= lastPress || !hero.isSteady() || hero.stopped) {
            continue;
        }
        if (hero.blocked) {
            break;
        }
        if (++steadyFrames > RECOVERY_FRAMES && columnOf(hero) != column) {
            return hero.score + bestFrom(hero);
        }
    }
    return hero.score - COST_OF_STANDSTILL;
}

double Planner::bestFrom(ImaginedHero hero) {
    // One key holds column, row and glide: a y of 300 is row 5, which gives 10, or 11 in a glide.
    const long place = columnOf(hero) * PLACES_IN_A_COLUMN +
                       2 * std::lround(hero.foot.y / PLACE_HEIGHT) + hero.isGliding();
    // Entered at once, so that a jump which comes down where it began counts as a standstill.
    if (const auto [found, isNew] = known_.try_emplace(place, -COST_OF_STANDSTILL); !isNew) {
        return found->second;
    }
    // Kept relative to the place, because `follow` adds the score earned on the way here.
    hero.score = 0;
    double best = follow(hero, {});
    for (const Gesture& gesture : gesturesFor(hero)) {
        best = std::max(best, follow(hero, gesture));
    }
    // Looked up anew, since the recursion may have added places and rehashed the map.
    return known_[place] = best;
}

} // namespace qv
