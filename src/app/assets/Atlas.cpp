/*
 * Loads one atlas in two steps: the first starts at once, and a posted task finishes the work in a
 * later turn and then calls back. Between the steps the state is held in `loading_`, and after
 * them in `atlas_`, whose presence is what counts as loaded.
 */
#include "app/assets/Atlas.h"

#include "app/Console.h"
#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/host/Files.h"

namespace qv {

std::string Atlas::nameFromPath(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// For "media/ui" this gives "media/ui/ui.xml".
std::string Atlas::descriptionPath(const std::string& path) {
    return path + "/" + nameFromPath(path) + ".xml";
}

Atlas::Atlas(Context& c, std::string path, Callback ready)
    : path(std::move(path)), c(c), ready_(std::move(ready)) {}

void Atlas::load() {
    if (loaded()) {
        ready_();
        return;
    }
    Console::logInfo("Start basic assets loading...", path);
    begin();
    c.timers.post(*this, [this] { read(); });
}

Texture Atlas::getTexture(std::string_view name) const {
    return atlas_ ? atlas_->getTexture(name) : Texture{};
}

void Atlas::begin() {
    const Host& host = c.runtime.host;
    loading_ = TextureAtlas::startLoading(host, host.files.applicationPath(descriptionPath(path)));
}

void Atlas::read() {
    // If `load()` was called twice before the first read, that read has used up the started
    // loading, and the second has to begin anew.
    if (!loading_) {
        begin();
    }
    try {
        // The exchange empties `loading_` before `finish()` runs, so a failure leaves no half-used
        // loading behind.
        atlas_ = std::exchange(loading_, std::nullopt)->finish();
    } catch (const FileError& error) {
        Console::logError("No atlas asset:", path, nameFromPath(path), error.what());
        throw std::runtime_error("Asset error! Could not load file: " + path);
    }
    Console::logInfo("assets loading completed");
    ready_();
}

} // namespace qv
