#pragma once

#include "platform/core/Event.h"
#include "platform/core/Owner.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace qv {

/// A source of events. Delivery is synchronous, in subscription order and re-entrant; a listener
/// removed or destroyed in mid-dispatch is skipped, and one added then waits for the next event.
///
/// A handler takes the event's payload or no argument at all.
class EventDispatcher : public Owner {
public:
    EventDispatcher();
    virtual ~EventDispatcher();

    /// Subscribes a member function for as long as `receiver`, an `Owner`, lives. Subscribing the
    /// same one again changes nothing.
    template <class Payload, class Receiver, class Method>
    void on(const Event<Payload>& event, Receiver* receiver, Method method) {
        on(event, *receiver, receiver, method);
    }

    /// The same, for as long as `scope` lasts; the scope must not outlive the receiver.
    template <class Payload, class Receiver, class Method>
    void on(const Event<Payload>& event, const Owner& scope, Receiver* receiver, Method method) {
        const Identity identity = identify(receiver, method);
        if (!has(event.key(), identity)) {
            subscribe(event.key(), identity, scope, bind<Payload>(method, receiver));
        }
    }

    template <class Payload, class Receiver, class Method>
    void off(const Event<Payload>& event, Receiver* receiver, Method method) {
        unsubscribe(event.key(), identify(receiver, method));
    }

    /// Subscribes a function without an identity: each call adds a listener, which ends only with
    /// its owner.
    template <class Payload, class Function>
    void listen(const Event<Payload>& event, const Owner& owner, Function function) {
        subscribe(event.key(), {}, owner, bind<Payload>(std::move(function)));
    }

    template <class Payload>
    bool hasListener(const Event<Payload>& event) const {
        return hasAny(event.key());
    }

    void dispatch(const Event<>& event) { deliver(event.key(), nullptr); }

    template <class Payload>
    void dispatch(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        deliver(event.key(), &payload);
    }

protected:
    virtual void listenerAdded(EventKey /*event*/) {}

private:
    using Handler = std::function<void(const void* payload)>;

    struct Identity {
        const void* receiver = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        bool operator==(const Identity&) const = default;
    };
    struct Listeners;

    template <class Receiver, class Class, class Signature>
    static Identity identify(Receiver* receiver, Signature Class::*method) {
        Identity identity{static_cast<const Class*>(receiver)};
        static_assert(sizeof method <= sizeof identity.method);
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }

    template <class Payload, class Function, class... Receiver>
    static Handler bind(Function function, Receiver*... receiver) {
        return [function = std::move(function), receiver...]([[maybe_unused]] const void* payload) {
            if constexpr (std::is_invocable_v<const Function&, Receiver*...>) {
                std::invoke(function, receiver...);
            } else {
                std::invoke(function, receiver..., *static_cast<const Payload*>(payload));
            }
        };
    }

    bool has(EventKey event, const Identity& identity) const;
    bool hasAny(EventKey event) const;
    void subscribe(EventKey event, const Identity& identity, const Owner& owner, Handler handler);
    void unsubscribe(EventKey event, const Identity& identity);
    void deliver(EventKey event, const void* payload);

    // Shared with each running dispatch, which may outlive this object.
    std::shared_ptr<Listeners> listeners_;
};

} // namespace qv
