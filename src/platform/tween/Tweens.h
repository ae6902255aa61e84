#pragma once

#include "platform/core/Owner.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace qv {

class Node;
class UncaughtErrors;

/// Makes tweens and advances them once a frame. Times are in seconds:
///
///     tweens.to(*this, *board, 0.35).x(0).ease(Ease::BackOut).onComplete([this] { settle(); });
///
/// A tween ends for good when its owner or its node is gone, so its callbacks may use the owner.
class Tweens final {
public:
    explicit Tweens(UncaughtErrors& errors) : errors_(errors) {}

    /// Leads a node from where it is to the goals.
    Tween to(const Owner& owner, Node& node, double seconds);
    /// Puts a node at the goals at once, and leads it back to where it was.
    Tween from(const Owner& owner, Node& node, double seconds);
    /// A tween without a node, for `Tween::value`.
    Tween over(const Owner& owner, double seconds);
    /// Cancel it with `Tween::kill`.
    Tween delayedCall(const Owner& owner, double seconds, Callback callback);
    void killTweensOf(const Node& node);
    bool isTweening(const Node& node) const;

    /// Speeds up every tween and delayed call, but no timer and no clock.
    double globalTimeScale() const { return globalTimeScale_; }
    void setGlobalTimeScale(double scale) { globalTimeScale_ = scale; }

    void advance(double seconds);
    /// The tweens that the last `advance` left running, and those started since.
    std::size_t count() const { return running_.size(); }

private:
    friend struct TweenState;

    struct Entry {
        std::shared_ptr<TweenState> state;
        std::uint64_t ticket;
    };

    std::shared_ptr<TweenState> make(const Owner& owner, Node* node, double seconds);
    void enlist(std::shared_ptr<TweenState> state);
    void dropIdle();
    static bool isRunning(const Entry& entry);

    UncaughtErrors& errors_;
    std::vector<Entry> running_;
    std::uint64_t lastTicket_ = 0;
    double globalTimeScale_ = 1;
};

} // namespace qv
