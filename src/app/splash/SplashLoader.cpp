/*
 * Loads six files side by side and reports once all of them are in. Each loader gets the same kind
 * of callback, which checks the whole set, so the order in which they finish does not matter. The
 * callbacks hold this object's address, so it must stay where it was built.
 */
#include "app/splash/SplashLoader.h"

#include "app/Context.h"
#include "app/assets/Fonts.h"
#include "app/content/AtlasNames.h"
#include "app/content/Content.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace qv {
namespace {

const AtlasNames& splashPaths(const Context& c) {
    return c.cnt->cntAtlasNames->priv;
}

/// The themes are listed largest first: take the smallest that needs no enlarging.
const std::string& themePath(const Context& c) {
    // A stage 1080 high needs 0.703: of the scales 1, 0.75 and 0.5 the search from the back takes
    // 0.75. If none is large enough the first is used, so the list must not be empty.
    const double scale = c.runtime.stage().stageHeight() / double{LayoutsManager::LAYOUT_HEIGHT};
    const auto& themes = splashPaths(c).splashTheme;
    const auto fitting = std::find_if(themes.rbegin(), themes.rend(),
                                      [scale](const auto& theme) { return theme.scale >= scale; });
    return fitting != themes.rend() ? fitting->path : themes.front().path;
}

} // namespace

SplashLoader::SplashLoader(Context& c)
    : logo(c, splashPaths(c).splashLogo, completionCheck()),
      loadingComplete(c, splashPaths(c).splashLoadingComplete, completionCheck()),
      loadingZero(c, splashPaths(c).splashLoadingZero, completionCheck()),
      theme(c, themePath(c), completionCheck()),
      labelFntLoader(c, std::string(Fonts::FNT_DIR) + Fonts::LABEL_FONT_FNT, completionCheck()),
      labelBmpLoader(c, std::string(Fonts::FNT_DIR) + Fonts::PRELOADED_LABEL_FONT_BITMAP,
                     completionCheck()) {}

void SplashLoader::load(Callback done) {
    // Stored before any loader starts, because the completion check calls it.
    done_ = std::move(done);
    std::ranges::for_each(files(), &ResourceLoader::load);
}

std::array<ResourceLoader*, 6> SplashLoader::files() {
    return {&logo, &loadingComplete, &loadingZero, &theme, &labelFntLoader, &labelBmpLoader};
}

Callback SplashLoader::completionCheck() {
    return [this] {
        if (std::ranges::all_of(files(), &ResourceLoader::loaded)) {
            done_();
        }
    };
}

} // namespace qv
