#pragma once

#include "view/loading/AnimationDependency.h"
#include "view/loading/AtlasDependency.h"
#include "view/loading/CollisionDependency.h"
#include "view/loading/StaticAssetsDependency.h"

namespace qv {

/// Loads everything that the current world needs before its scene can be built.
class Dependency final {
public:
    explicit Dependency(Context& c);

    /// `readyCallback` comes once all is in, and never if a file cannot be read.
    void init(Callback readyCallback);

    StaticAssetsDependency staticData;

private:
    void onLoaded();

    Context& c_;
    AtlasDependency assets_;
    CollisionDependency collisions_;
    AnimationDependency animations_;
    Callback readyCallback_;
};

} // namespace qv
