#pragma once

#include "platform/core/Units.h"

#include <utility>

namespace qv {

class Context;

/// What the loaders of a world's assets share: each goes from not loaded to loaded, once.
class WorldAssetLoader {
public:
    explicit WorldAssetLoader(Context& c) : c_(c) {}

    bool loaded() const { return loaded_; }

protected:
    /// Wraps `done` so that it first marks this loader as loaded.
    Callback completion(Callback done) {
        return [this, done = std::move(done)] {
            if (!std::exchange(loaded_, true)) {
                done();
            }
        };
    }

    Context& c_;

private:
    bool loaded_ = false;
};

} // namespace qv
