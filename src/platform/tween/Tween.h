#pragma once

#include "platform/core/Units.h"
#include "platform/tween/Ease.h"

#include <memory>

namespace qv {

struct TweenState;

/// Where a tweened number goes: to a value, or `by` an amount from wherever it starts.
struct Goal {
    Goal(double to) : amount(to) {} // NOLINT(google-explicit-constructor)

    double amount;
    bool relative = false;
};

inline Goal by(double amount) {
    Goal goal(amount);
    goal.relative = true;
    return goal;
}

/// A handle to a tween made by `Tweens`. The tween runs whether or not a handle is kept. Every
/// operation is harmless on an empty handle and on a tween whose owner or node is gone.
///
/// Start values are taken when the tween first moves, after its delay, and a restart reuses them.
/// Tweens never overwrite each other: of two on one number, the one started later is applied last.
class Tween final {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// Whether there is a tween here that can still play.
    explicit operator bool() const;

    // What moves. Naming a node's property again gives it a new goal.
    Tween x(Goal goal) const;
    Tween y(Goal goal) const;
    Tween alpha(Goal goal) const;
    Tween scaleX(Goal goal) const;
    Tween scaleY(Goal goal) const;
    Tween scale(Goal goal) const { return scaleX(goal).scaleY(goal); }
    Tween rotation(Goal goal) const;
    Tween skewX(Goal goal) const;
    Tween skewY(Goal goal) const;
    Tween width(Goal goal) const;
    Tween height(Goal goal) const;
    /// Any number that lives at least as long as the tween's owner.
    Tween value(double& number, Goal goal) const;
    /// A number that is only ever written, between two fixed values.
    Tween value(double from, double to, std::function<void(double)> write) const;

    // How it moves.
    /// Quadratic ease-out unless given.
    Tween ease(Ease ease) const;
    Tween delay(double seconds) const;
    /// Runs `count` more times after the first, or `FOREVER`.
    Tween repeat(int count) const;
    Tween repeatDelay(double seconds) const;
    /// Every second run goes backwards.
    Tween yoyo() const;
    Tween timeScale(double scale) const;
    /// Gives each run a new length.
    Tween duration(double seconds) const;
    /// Waits for `resume` or `restart`.
    Tween paused() const;
    Tween onStart(Callback callback) const;
    Tween onUpdate(Callback callback) const;
    Tween onComplete(Callback callback) const;
    /// Called when a reversed tween is back at its start.
    Tween onReverseComplete(Callback callback) const;

    // Control.
    void pause() const { paused(); }
    /// Goes on in the direction it had.
    void resume() const;
    /// Goes on forwards.
    void play() const;
    /// Goes on backwards.
    void reverse() const;
    /// Plays from the start, at once; a tween that has run before jumps to its start values.
    void restart() const;
    void restartWithDelay() const;
    /// Jumps to a share of the first run, without callbacks; a paused tween stays paused.
    void seek(double progress) const;
    /// Jumps to the end and calls the update and completion callbacks, unless it has ended.
    void complete() const;
    /// Ends where it stands, with no update and no callback. It can still be restarted.
    void kill() const;
    /// Forgets the start values, so that the next run takes them afresh.
    void invalidate() const;

    /// Of the present run, from 0 to 1; 1 for a tween that was killed.
    double progress() const;
    /// Waiting for its delay or moving, and not paused.
    bool isActive() const;

private:
    template <class Change>
    Tween change(Change apply) const;

    std::shared_ptr<TweenState> state_;
};

} // namespace qv
