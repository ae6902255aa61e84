#pragma once

#include "app/assets/ResourceLoader.h"

#include <array>

namespace qv {

/// Loads the splash screen's own few files, so that it can show before any atlas is in.
class SplashLoader final {
public:
    explicit SplashLoader(Context& c);

    /// Calls back when all six files are in.
    void load(Callback done);

    ResourceBitmapLoader logo;
    ResourceBitmapLoader loadingComplete;
    ResourceBitmapLoader loadingZero;
    ResourceBitmapLoader theme;
    ResourceLoader labelFntLoader;
    ResourceBitmapLoader labelBmpLoader;

private:
    std::array<ResourceLoader*, 6> files();
    Callback completionCheck();

    Callback done_;
};

} // namespace qv
