/*
 * Starts four loaders with one shared check and passes on readiness when the last of them has
 * finished.
 */
#include "view/loading/Dependency.h"

#include "app/Context.h"
#include "app/content/AtlasNames.h"
#include "app/content/Content.h"

namespace qv {

Dependency::Dependency(Context& c)
    : staticData(c), c_(c), assets_(c), collisions_(c), animations_(c) {}

void Dependency::init(Callback readyCallback) {
    readyCallback_ = std::move(readyCallback);
    const Callback check = [this] { onLoaded(); };
    // The atlases come first, since the static pictures follow their resolution.
    assets_.init(check);
    animations_.init(check);
    collisions_.init(check);
    staticData.init(check, c_.cnt->cntAtlasNames->priv.staticData);
}

void Dependency::onLoaded() {
    // Each loader sets its own flag before it reports, and reports at most once, so the last
    // report finds all four flags set.
    if (assets_.loaded() && collisions_.loaded() && animations_.loaded() && staticData.loaded()) {
        readyCallback_();
    }
}

} // namespace qv
