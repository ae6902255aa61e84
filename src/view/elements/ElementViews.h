#pragma once

#include "view/elements/ViewPool.h"

#include <algorithm>

namespace qv {

/// The views of one kind of element. Each is either idle in the pool or on the scene, never both.
template <class Entry, class View>
class ElementViews final {
public:
    /// Builds the entry's `pool` views from `arguments`, once for each entry.
    template <class... Arguments>
    void prepare(const Entry& entry, Arguments&... arguments) {
        if (!pool_.knows(entry)) {
            pool_.fill(entry, entry.pool, arguments...);
        }
    }

    /// A view, now counted as on the scene; it is built from `arguments` if none is idle.
    template <class... Arguments>
    std::shared_ptr<View> take(const Entry& entry, Arguments&... arguments) {
        return onScene_.emplace_back(pool_.take(entry, arguments...));
    }

    /// Does nothing for a view that is not on the scene.
    void release(View& view) {
        const auto found = std::ranges::find(onScene_, &view, &std::shared_ptr<View>::get);
        if (found != onScene_.end()) {
            view.leaveScene();
            pool_.put(view.entity, std::move(*found));
            onScene_.erase(found);
        }
    }

    void releaseAll() {
        while (!onScene_.empty()) {
            release(*onScene_.front());
        }
    }

    /// The view placed first, if it lies wholly left of `x`. Later ones wait their turn.
    View* oldestBehind(double x) const {
        const bool behind = !onScene_.empty() && onScene_.front()->rightEdge() < x;
        return behind ? onScene_.front().get() : nullptr;
    }

    /// In the order of their placement.
    const std::vector<std::shared_ptr<View>>& onScene() const { return onScene_; }

private:
    ViewPool<Entry, View> pool_;
    std::vector<std::shared_ptr<View>> onScene_;
};

} // namespace qv
