#pragma once

#include "app/assets/ResourceLoader.h"

#include <map>

namespace qv {

/// A registry of loaded texts and pictures, each under its file's name without the extension.
class Resources final {
public:
    explicit Resources(Context& c) : c(c) {}

    /// Registers a file, once for each key. `done` replaces the callback of earlier calls.
    void enque(const std::string& path, Callback done, bool bitmap = false);
    /// Calls back when every registered file is in; at once when nothing is pending.
    void load();

    /// Each gives nothing for a key that is unknown, not loaded yet or purged.
    const std::string* getResourceString(const std::string& key) const;
    const Bitmap* getResourceBitmapData(const std::string& key) const;
    /// For a picture that is drawn and never read: see `ResourceBitmapLoader::texture`.
    Texture getResourceTexture(const std::string& key);

    /// Frees the picture. The key stays registered, so the file is not loaded again.
    void purgeResourceBitmapData(const std::string& key);

private:
    ResourceLoader* loadedFile(const std::string& key) const;
    void onFileLoaded();

    Context& c;
    std::map<std::string, std::unique_ptr<ResourceLoader>> map_;
    int pendingToLoad_ = 0;
    Callback readyCallback_;
};

} // namespace qv
