/*
 * Keeps the list of tweens to be moved and steps through it on each `advance`, oldest entry first,
 * so that later entries write last. A tween runs only through the entry whose ticket equals its
 * own; enlisting it again gives it a new ticket and leaves the older entry stale. Ended, paused
 * and stale entries are skipped during the pass and removed by `dropIdle` after it, so a paused
 * tween that was dropped must be enlisted again to move on.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/UncaughtErrors.h"
#include "platform/tween/TweenState.h"

#include <algorithm>

namespace qv {

Tween Tweens::to(const Owner& owner, Node& node, double seconds) {
    return Tween(make(owner, &node, seconds));
}

Tween Tweens::from(const Owner& owner, Node& node, double seconds) {
    auto state = make(owner, &node, seconds);
    // Must be set before a property is named, because `addTrack` writes the goal at once only for
    // a backwards tween.
    state->backwards = true;
    return Tween(std::move(state));
}

Tween Tweens::over(const Owner& owner, double seconds) {
    return Tween(make(owner, nullptr, seconds));
}

Tween Tweens::delayedCall(const Owner& owner, double seconds, Callback callback) {
    return over(owner, seconds).onComplete(std::move(callback));
}

void Tweens::killTweensOf(const Node& node) {
    for (const Entry& entry : running_) {
        if (entry.state->node == &node) {
            Tween(entry.state).kill();
        }
    }
}

bool Tweens::isTweening(const Node& node) const {
    return std::ranges::any_of(running_, [&](const Entry& entry) {
        return entry.state->node == &node && isRunning(entry);
    });
}

void Tweens::advance(double seconds) {
    const double scaled = seconds * globalTimeScale_;
    // Tweens that a callback starts are appended, and wait for the next frame.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        if (isRunning(running_[i])) {
            TweenState& state = *running_[i].state;
            errors_.guard([&] { state.advance(scaled); });
        }
    }
    dropIdle();
}

void Tweens::dropIdle() {
    // Held until the list is whole again: what a callback captured may use it when destroyed.
    std::vector<std::shared_ptr<TweenState>> dropped;
    std::erase_if(running_, [&](const Entry& entry) {
        if (isRunning(entry)) {
            return false;
        }
        // A stale entry must not clear a newer ticket: with entries 5 and 8 for one tween,
        // dropping 5 leaves 8 valid.
        if (entry.state->ticket == entry.ticket) {
            entry.state->ticket = 0;
        }
        dropped.push_back(entry.state);
        return true;
    });
}

std::shared_ptr<TweenState> Tweens::make(const Owner& owner, Node* node, double seconds) {
    auto state = std::make_shared<TweenState>(*this, owner, node, seconds);
    enlist(state);
    return state;
}

void Tweens::enlist(std::shared_ptr<TweenState> state) {
    // Counting starts at 1, which keeps 0 free to mean no entry.
    state->ticket = ++lastTicket_;
    running_.push_back({std::move(state), lastTicket_});
}

bool Tweens::isRunning(const Entry& entry) {
    const TweenState& state = *entry.state;
    return state.ticket == entry.ticket && !state.ended && !state.paused && state.alive();
}

} // namespace qv
