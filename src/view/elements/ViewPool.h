#pragma once

#include <map>
#include <memory>
#include <vector>

namespace qv {

/// Idle views, kept by the content entry they were built for. The last one back is the first out.
template <class Entry, class View>
class ViewPool final {
public:
    /// Builds a view from `arguments` when none of this entry is idle.
    template <class... Arguments>
    std::shared_ptr<View> take(const Entry& entry, Arguments&... arguments) {
        auto& stack = stacks_[&entry];
        if (stack.empty()) {
            return std::make_shared<View>(arguments...);
        }
        auto view = std::move(stack.back());
        stack.pop_back();
        return view;
    }

    void put(const Entry& entry, std::shared_ptr<View> view) {
        stacks_[&entry].push_back(std::move(view));
    }

    /// Builds `count` more views of the entry in advance.
    template <class... Arguments>
    void fill(const Entry& entry, int count, Arguments&... arguments) {
        auto& stack = stacks_[&entry];
        for (int made = 0; made < count; ++made) {
            stack.push_back(std::make_shared<View>(arguments...));
        }
    }

    /// Whether the entry has been filled or used.
    bool knows(const Entry& entry) const { return stacks_.contains(&entry); }

private:
    std::map<const Entry*, std::vector<std::shared_ptr<View>>> stacks_;
};

} // namespace qv
