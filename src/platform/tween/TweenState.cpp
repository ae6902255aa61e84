/*
 * Plays one tween along a single time line, which starts at 0 when the delay is over and spans all
 * repeats. `advance` turns frame time into a new position; `moveTo` stores it, takes the start
 * values on the first move, writes the eased number of each track and then calls the callbacks. A
 * write or a callback may end the tween or its owner, so `alive()` and `killed` are tested again
 * along the way.
 */
#include "platform/tween/TweenState.h"

#include "platform/display/Node.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

// Frame times are sums of fractions; without this a tween could end a whole frame late.
constexpr double TIME_TOLERANCE = 1e-9;

double resolve(Goal goal, double current) {
    return goal.relative ? current + goal.amount : goal.amount;
}

} // namespace

TweenState::TweenState(Tweens& runner, const Owner& owner, Node* target, double seconds)
    : tweens(runner), ownerLife(owner.lifetime()), node(target),
      nodeLife(target != nullptr ? target->lifetime() : Lifetime{}),
      duration(seconds > 0 ? seconds : 0) {}

void TweenState::addTrack(Track track) {
    // A backwards tween shows its goal at once: at x = 100 with `by(-30)`, `to` becomes 100,
    // `from` becomes 70, and 70 is written before any frame passes.
    if (backwards) {
        track.to = track.read();
        track.from = resolve(track.goal, track.to);
        track.write(track.from);
        hasStartValues = true;
    } else if (hasStartValues) {
        track.from = track.read();
        track.to = resolve(track.goal, track.from);
    }
    const auto same = std::ranges::find(tracks, track.key, &Track::key);
    if (track.key == nullptr || same == tracks.end()) {
        tracks.push_back(std::move(track));
    } else {
        *same = std::move(track);
    }
}

double TweenState::totalSeconds() const {
    if (repeat < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The repeat delay lies only between runs: 2 s runs, two repeats and a 0.5 s delay make 2 * 3
    // + 0.5 * 2 = 7 s.
    return duration * (repeat + 1) + repeatDelay * repeat;
}

double TweenState::runProgress() const {
    if (time < 0) {
        return 0;
    }
    double run = repeat;
    double share = 1;
    if (time < totalSeconds() && duration > 0) {
        const double period = duration + repeatDelay;
        run = std::floor(time / period);
        // With 2 s runs and a 0.5 s repeat delay, time 3 is run 1 at 0.25, or 0.75 in a yoyo. Time
        // 4.7 gives 1.1, cut to 1, so the number rests at the run's end until the next run.
        share = std::min(1.0, (time - run * period) / duration);
    }
    return yoyo && std::fmod(run, 2) == 1 ? 1 - share : share;
}

void TweenState::advance(double seconds) {
    moveTo(time + (reversed ? -seconds : seconds) * timeScale, Callbacks::Called);
}

void TweenState::moveTo(double newTime, Callbacks callbacks) {
    const bool loud = callbacks == Callbacks::Called;
    const double total = totalSeconds();
    if (!reversed && newTime < -TIME_TOLERANCE) {
        time = newTime;
        return;
    }
    const bool atEnd = reversed ? newTime <= TIME_TOLERANCE : newTime >= total - TIME_TOLERANCE;
    time = atEnd ? (reversed ? 0 : total) : std::clamp(newTime, 0.0, total);
    // A silent jump to the end leaves the tween unended, so a later `advance` can still complete
    // it with callbacks.
    ended = atEnd && loud;

    takeStartValues();
    if (loud && !std::exchange(started, true)) {
        call(&TweenState::onStart);
    }
    const double share = applyEase(ease, runProgress());
    for (std::size_t i = 0; i < tracks.size() && alive() && !killed; ++i) {
        const Track& track = tracks[i];
        // A full share writes `to` itself, since the sum could miss it by rounding.
        track.write(share == 1 ? track.to : track.from + (track.to - track.from) * share);
    }
    if (loud && !killed) {
        call(&TweenState::onUpdate);
    }
    // An earlier callback may have restarted or killed the tween.
    if (ended && !killed) {
        call(reversed ? &TweenState::onReverseComplete : &TweenState::onComplete);
    }
}

void TweenState::schedule(bool asNewest) {
    if (asNewest || ticket == 0) {
        tweens.enlist(shared_from_this());
    }
}

void TweenState::takeStartValues() {
    if (std::exchange(hasStartValues, true)) {
        return;
    }
    for (Track& track : tracks) {
        const double current = track.read();
        const double goal = resolve(track.goal, current);
        track.from = backwards ? goal : current;
        track.to = backwards ? current : goal;
    }
}

void TweenState::call(Callback TweenState::*callback) {
    if (this->*callback && alive()) {
        // A copy, since the callback may replace itself.
        const Callback running = this->*callback;
        running();
    }
}

} // namespace qv
