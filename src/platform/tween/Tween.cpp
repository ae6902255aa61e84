/*
 * Sets up and steers a tween through light handles that share one `TweenState`. Nearly every
 * method hands a small function to `change`, which applies it at once if the state is alive and
 * returns a handle for chaining; on an empty or dead handle the call does nothing. Property
 * methods add tracks, each with a key, a reader, a writer and a goal. Playback methods set the
 * state's flags first and then move or schedule it.
 */
#include "platform/tween/Tween.h"

#include "platform/display/Node.h"
#include "platform/tween/TweenState.h"

#include <stdexcept>

namespace qv {
namespace {

// The accessors are template arguments, so one body serves all of the node's properties.
template <auto READ, auto WRITE>
auto nodeTrack(Goal goal) {
    // Each property gets a key of its own from its instance of this template.
    static constexpr char KEY = 0;
    return [goal](TweenState& state) {
        Node* node = state.node;
        if (node == nullptr) {
            throw std::logic_error("This tween was made without a node");
        }
        // The key is the address of `KEY`, so its value does not matter. The reader and writer
        // hold a bare pointer to the node and do not keep it alive.
        state.addTrack({&KEY, [node] { return (node->*READ)(); },
                        [node](double value) { (node->*WRITE)(value); }, goal});
    };
}

void rewind(TweenState& state, double time) {
    state.started = state.paused = state.reversed = state.ended = state.killed = false;
    // Puts the tracks back at their start, without callbacks; before start values are taken there
    // is nothing to go back to.
    if (state.hasStartValues && state.duration > 0) {
        state.moveTo(0, TweenState::Callbacks::Silent);
    }
    // Set after the move to 0, so that a delay holds: -2 means two seconds of waiting.
    state.time = time;
    state.schedule(true);
}

void goOn(TweenState& state, bool reversed) {
    // Only a change of direction revives a tween that has ended or was killed. `play` on one that
    // ended going forward leaves it ended, while `reverse` clears the flag.
    if (std::exchange(state.reversed, reversed) != reversed) {
        state.ended = state.killed = false;
    }
    state.paused = false;
    state.schedule(false);
}

} // namespace

template <class Change>
Tween Tween::change(Change apply) const {
    // A copy, since a callback may overwrite the handle that this was called on.
    Tween held = *this;
    // `apply` runs before this returns, so the callers' functions may capture their parameters by
    // reference. `held` also keeps the state alive meanwhile.
    if (held) {
        apply(*held.state_);
    }
    return held;
}

Tween::operator bool() const {
    return state_ && state_->alive();
}

Tween Tween::x(Goal goal) const {
    return change(nodeTrack<&Node::x, &Node::setX>(goal));
}

Tween Tween::y(Goal goal) const {
    return change(nodeTrack<&Node::y, &Node::setY>(goal));
}

Tween Tween::alpha(Goal goal) const {
    return change(nodeTrack<&Node::alpha, &Node::setAlpha>(goal));
}

Tween Tween::scaleX(Goal goal) const {
    return change(nodeTrack<&Node::scaleX, &Node::setScaleX>(goal));
}

Tween Tween::scaleY(Goal goal) const {
    return change(nodeTrack<&Node::scaleY, &Node::setScaleY>(goal));
}

Tween Tween::rotation(Goal goal) const {
    return change(nodeTrack<&Node::rotation, &Node::setRotation>(goal));
}

Tween Tween::skewX(Goal goal) const {
    return change(nodeTrack<&Node::skewX, &Node::setSkewX>(goal));
}

Tween Tween::skewY(Goal goal) const {
    return change(nodeTrack<&Node::skewY, &Node::setSkewY>(goal));
}

Tween Tween::width(Goal goal) const {
    return change(nodeTrack<&Node::width, &Node::setWidth>(goal));
}

Tween Tween::height(Goal goal) const {
    return change(nodeTrack<&Node::height, &Node::setHeight>(goal));
}

Tween Tween::value(double& number, Goal goal) const {
    return change([&](TweenState& state) {
        // The number's address is the key, and both functions refer to the number itself, so it
        // must outlive the tween's use of it.
        state.addTrack({&number, [&number] { return number; },
                        [&number](double value) { number = value; }, goal});
    });
}

Tween Tween::value(double from, double to, std::function<void(double)> write) const {
    return change([&](TweenState& state) {
        // There is no variable to identify, hence the null key. The start is the fixed `from`,
        // whatever was written last.
        state.addTrack({nullptr, [from] { return from; }, std::move(write), to});
    });
}

Tween Tween::ease(Ease ease) const {
    return change([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::delay(double seconds) const {
    return change([&](TweenState& state) {
        // The comparison turns negative numbers and NaN into 0.
        const double delay = seconds > 0 ? seconds : 0;
        // Time counts up from below zero, so a delay of 2 starts at -2. After the start the clock
        // is left alone, and the new delay matters to `restartWithDelay`.
        if (!state.started) {
            state.time = -delay;
        }
        state.delay = delay;
    });
}

Tween Tween::repeat(int count) const {
    return change([&](TweenState& state) { state.repeat = count; });
}

Tween Tween::repeatDelay(double seconds) const {
    return change([&](TweenState& state) { state.repeatDelay = seconds; });
}

Tween Tween::yoyo() const {
    return change([&](TweenState& state) { state.yoyo = true; });
}

Tween Tween::timeScale(double scale) const {
    return change([&](TweenState& state) { state.timeScale = scale; });
}

Tween Tween::duration(double seconds) const {
    return change([&](TweenState& state) { state.duration = seconds > 0 ? seconds : 0; });
}

Tween Tween::paused() const {
    return change([&](TweenState& state) { state.paused = true; });
}

Tween Tween::onStart(Callback callback) const {
    return change([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::onUpdate(Callback callback) const {
    return change([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::onComplete(Callback callback) const {
    return change([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::onReverseComplete(Callback callback) const {
    return change([&](TweenState& state) { state.onReverseComplete = std::move(callback); });
}

void Tween::resume() const {
    // Passing the present direction means no turn, so `resume` does not revive an ended tween.
    change([&](TweenState& state) { goOn(state, state.reversed); });
}

void Tween::play() const {
    change([&](TweenState& state) { goOn(state, false); });
}

void Tween::reverse() const {
    change([&](TweenState& state) { goOn(state, true); });
}

void Tween::restart() const {
    change([&](TweenState& state) { rewind(state, 0); });
}

void Tween::restartWithDelay() const {
    change([&](TweenState& state) { rewind(state, -state.delay); });
}

void Tween::seek(double progress) const {
    change([&](TweenState& state) {
        state.killed = false;
        // Progress is a share of one run, repeats left out: 0.25 of a 4-second tween is second 1.
        state.moveTo(progress * state.duration, TweenState::Callbacks::Silent);
        state.schedule(false);
    });
}

void Tween::complete() const {
    change([&](TweenState& state) {
        // A tween that has already ended is not completed again, so its callbacks are not
        // repeated.
        if (!state.ended) {
            // An endless tween ends with its first run.
            const int repeat = std::exchange(state.repeat, std::max(state.repeat, 0));
            // The end of a reversed tween would be its start, so it turns forward first.
            state.reversed = false;
            state.moveTo(state.totalSeconds(), TweenState::Callbacks::Called);
            // Restores an endless count such as -1, which stood at 0 for the move, so that a later
            // restart is endless again.
            state.repeat = repeat;
        }
    });
}

void Tween::kill() const {
    // Stops without a callback and leaves the values where they are.
    change([&](TweenState& state) { state.ended = state.killed = true; });
}

void Tween::invalidate() const {
    // Until start values are taken again, a restart no longer moves the tracks back to the old
    // ones.
    change([&](TweenState& state) { state.hasStartValues = false; });
}

double Tween::progress() const {
    // A tween that is empty, dead or killed counts as done.
    return *this && !state_->killed ? state_->runProgress() : 1;
}

bool Tween::isActive() const {
    // Waiting out a delay counts as active, since only the end and a pause are checked.
    return *this && !state_->ended && !state_->paused;
}

} // namespace qv
