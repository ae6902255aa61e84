#pragma once

#include "platform/core/Units.h"

namespace qv {

class Context;

/// Chooses the resolution of the skeleton atlas and loads it.
class ContentSkeletonAssets final {
public:
    explicit ContentSkeletonAssets(Context& c) : c(c) {}

    /// Takes the folder of that scale, or else the largest there is. Without any, the failure is
    /// logged and `done` never comes.
    void load(double wantedScale, Callback done);

    /// The scale of the folder that was taken.
    double scale = 1;

private:
    Context& c;
};

} // namespace qv
