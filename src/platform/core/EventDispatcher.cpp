/*
 * Keeps the listeners in one list, in subscription order, and calls those that match an event.
 * Removal has two stages: an entry first loses its lifetime, which makes every later check skip
 * it, and `sweep` erases it once no dispatch is walking the list.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <vector>

namespace qv {

struct EventDispatcher::Listeners {
    struct Entry {
        EventKey event;
        Identity identity;
        Lifetime life;
        // Boxed, so that a running handler stays put when the list grows.
        std::unique_ptr<Handler> handler;
    };

    /// Holds the list's order still while a dispatch walks it.
    struct Walk {
        explicit Walk(std::shared_ptr<Listeners> walked) : list(std::move(walked)) {
            ++list->walks;
        }
        ~Walk() {
            // With one dispatch inside another, `walks` falls from 2 to 1 without a sweep; only
            // the outer one, reaching 0, erases.
            if (--list->walks == 0 && list->sweepPutOff) {
                list->sweep();
            }
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        std::shared_ptr<Listeners> list;
    };

    // Erasing shifts the entries behind, which would make a running walk miss some, so the work is
    // then only noted for the last `Walk` to do.
    void sweep() {
        sweepPutOff = walks > 0;
        if (!sweepPutOff) {
            std::erase_if(entries, [](const Entry& entry) { return !entry.life.alive(); });
        }
    }

    std::vector<Entry> entries;
    int walks = 0;
    bool sweepPutOff = false;
};

EventDispatcher::EventDispatcher() = default;

// A handler may destroy the dispatcher that is calling it. The running walk still shares the list,
// and finds the remaining entries dead.
EventDispatcher::~EventDispatcher() {
    if (listeners_) {
        for (auto& entry : listeners_->entries) {
            entry.life = {};
        }
    }
}

// A dead entry does not count, since a new receiver may lie at the address of a destroyed one and
// must still be able to subscribe.
bool EventDispatcher::has(EventKey event, const Identity& identity) const {
    return listeners_ && std::ranges::any_of(listeners_->entries, [&](const auto& entry) {
               return entry.event == event && entry.identity == identity && entry.life.alive();
           });
}

bool EventDispatcher::hasAny(EventKey event) const {
    return listeners_ && std::ranges::any_of(listeners_->entries, [&](const auto& entry) {
               return entry.event == event && entry.life.alive();
           });
}

void EventDispatcher::subscribe(EventKey event, const Identity& identity, const Owner& owner,
                                Handler handler) {
    if (!listeners_) {
        listeners_ = std::make_shared<Listeners>();
    }
    // Clears out entries whose owners have died, so that they do not pile up.
    listeners_->sweep();
    listeners_->entries.push_back(
        {event, identity, owner.lifetime(), std::make_unique<Handler>(std::move(handler))});
    listenerAdded(event);
}

void EventDispatcher::unsubscribe(EventKey event, const Identity& identity) {
    if (!listeners_) {
        return;
    }
    for (auto& entry : listeners_->entries) {
        if (entry.event == event && entry.identity == identity) {
            entry.life = {};
        }
    }
    listeners_->sweep();
}

void EventDispatcher::deliver(EventKey event, const void* payload) {
    if (!listeners_) {
        return;
    }
    // Holds its own share of the list; from here on the loop touches nothing of this object.
    const Listeners::Walk walk(listeners_);
    const auto& entries = walk.list->entries;
    // The count is fixed at the start: if the second of three listeners adds a fourth, the loop
    // still ends after the third. Indices stay valid when such an addition moves the vector's
    // storage, as iterators would not.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i].event == event && entries[i].life.alive()) {
            (*entries[i].handler)(payload);
        }
    }
}

} // namespace qv
