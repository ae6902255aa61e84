#pragma once

#include <memory>
#include <utility>

namespace qv {

/// Tells whether the callbacks registered with an `Owner` may still run.
class Lifetime final {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }

private:
    std::weak_ptr<const void> token_;
};

/// What a listener, timer, tween or pending load is registered with, and dies with.
///
/// Derive from it for callbacks that last as long as the object. Hold one as a member for a group
/// that ends sooner, such as the timers of one run, and end the group with `cancelCallbacks`.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime lifetime() const {
        if (!token_) {
            token_ = std::make_shared<char>();
        }
        return Lifetime(token_);
    }

    /// Ends everything registered so far; later registrations live on.
    void cancelCallbacks() { token_.reset(); }

    /// Wraps a callback for a service that knows no owners: it does nothing once this one is gone.
    template <class Function>
    auto guarded(Function function) const {
        return [life = lifetime(), function = std::move(function)](auto&&... arguments) {
            if (life.alive()) {
                function(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    mutable std::shared_ptr<const void> token_;
};

} // namespace qv
