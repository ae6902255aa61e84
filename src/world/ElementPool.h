#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace qv {

class Context;
struct GameStateContext;

/// Owns the models of one kind of item, each of which is either in the world or free for reuse.
template <class Model>
class ElementPool final {
public:
    ElementPool(Context& c, GameStateContext& gsc, int modelsAtStart) : c_(c), gsc_(gsc) {
        for (int i = 0; i < modelsAtStart; ++i) {
            grow();
        }
    }

    /// The model joins the end of the active ones, as its last use left it.
    Model& take() {
        if (free_.empty()) {
            grow();
        }
        active_.push_back(free_.back());
        free_.pop_back();
        return *active_.back();
    }

    /// Nothing happens to a model that is free already.
    void putBack(Model& model) {
        if (const auto found = std::ranges::find(active_, &model); found != active_.end()) {
            active_.erase(found);
            free_.push_back(&model);
        }
    }

    void putAllBack() {
        free_.insert(free_.end(), active_.begin(), active_.end());
        active_.clear();
    }

    /// In the order of placement.
    const std::vector<Model*>& active() const { return active_; }

private:
    void grow() { free_.push_back(models_.emplace_back(std::make_unique<Model>(c_, gsc_)).get()); }

    Context& c_;
    GameStateContext& gsc_;
    std::vector<std::unique_ptr<Model>> models_;
    std::vector<Model*> free_;
    std::vector<Model*> active_;
};

} // namespace qv
