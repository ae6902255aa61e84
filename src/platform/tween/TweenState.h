#pragma once

#include "platform/core/Owner.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace qv {

class Node;
class Tweens;

/// The course of one tween, shared by its handles and, while it runs, by `Tweens`.
struct TweenState : std::enable_shared_from_this<TweenState> {
    /// One number that the tween moves.
    struct Track {
        /// Tells tracks apart, so that a number named twice is retargeted; may be null.
        const void* key;
        std::function<double()> read;
        std::function<void(double)> write;
        Goal goal;
        double from = 0;
        double to = 0;
    };
    enum class Callbacks { Silent, Called };

    TweenState(Tweens& runner, const Owner& owner, Node* target, double seconds);

    bool alive() const { return ownerLife.alive() && (node == nullptr || nodeLife.alive()); }
    void addTrack(Track track);
    double totalSeconds() const;
    /// How far into the present run the tween is, going down again in a yoyo's backward run.
    double runProgress() const;

    void advance(double seconds);
    /// Moves to a time, counted from the end of the delay, and applies it.
    void moveTo(double newTime, Callbacks callbacks);
    /// Makes sure that `Tweens` advances it; `asNewest` also has it applied after all others.
    void schedule(bool asNewest);

    Tweens& tweens;
    Lifetime ownerLife;
    Node* node;
    Lifetime nodeLife;
    std::vector<Track> tracks;

    Ease ease = Ease::QuadOut;
    double duration;
    double delay = 0;
    double repeatDelay = 0;
    double timeScale = 1;
    int repeat = 0;
    bool yoyo = false;
    /// The goals are start values, and the tween leads to the values it found.
    bool backwards = false;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onReverseComplete;

    double time = 0;
    bool hasStartValues = false;
    bool started = false;
    bool paused = false;
    bool reversed = false;
    bool ended = false;
    bool killed = false;
    /// Names its valid entry in the list of `Tweens`; 0 while it has none.
    std::uint64_t ticket = 0;

private:
    void takeStartValues();
    void call(Callback TweenState::*callback);
};

} // namespace qv
