/*
 * Keeps one loader for each file key and calls back when no registered file is outstanding. Each
 * finished file repeats a check over the whole map, not just over the latest batch. A purged file
 * stays as a null pointer, which sets it apart from a key that was never registered.
 */
#include "app/assets/Resources.h"

#include <algorithm>

namespace qv {

void Resources::enque(const std::string& path, Callback done, bool bitmap) {
    readyCallback_ = std::move(done);
    // The key drops folder and extension, so "a/x.png" and "b/x.txt" share "x", and the second is
    // not registered. A new slot holds null until it is filled below.
    const auto [entry, isNew] = map_.try_emplace(ResourceLoader::nameFromPath(path));
    if (!isNew) {
        return;
    }
    const Callback check = [this] { onFileLoaded(); };
    entry->second = bitmap ? std::make_unique<ResourceBitmapLoader>(c, path, check)
                           : std::make_unique<ResourceLoader>(c, path, check);
    ++pendingToLoad_;
}

void Resources::load() {
    // With nothing new to load, no loader would trigger the check, so it is run directly.
    if (pendingToLoad_ == 0) {
        onFileLoaded();
        return;
    }
    for (const auto& [key, file] : map_) {
        // Files that are already in and purged slots are skipped. One whose load failed is tried
        // again.
        if (file && !file->loaded()) {
            file->load();
        }
    }
}

const std::string* Resources::getResourceString(const std::string& key) const {
    const ResourceLoader* file = loadedFile(key);
    return file != nullptr ? &file->resourceDataAsString() : nullptr;
}

const Bitmap* Resources::getResourceBitmapData(const std::string& key) const {
    // The cast also gives null when the key belongs to a text file.
    const auto* picture = dynamic_cast<const ResourceBitmapLoader*>(loadedFile(key));
    return picture != nullptr ? &picture->resourceDataAsBitmapData() : nullptr;
}

Texture Resources::getResourceTexture(const std::string& key) {
    auto* picture = dynamic_cast<ResourceBitmapLoader*>(loadedFile(key));
    return picture != nullptr ? picture->texture() : Texture{};
}

void Resources::purgeResourceBitmapData(const std::string& key) {
    if (const auto found = map_.find(key); found != map_.end()) {
        // Destroys the loader, so a pointer obtained earlier from `getResourceBitmapData` for this
        // key is no longer valid.
        found->second.reset();
    }
}

ResourceLoader* Resources::loadedFile(const std::string& key) const {
    const auto found = map_.find(key);
    const bool loaded = found != map_.end() && found->second && found->second->loaded();
    return loaded ? found->second.get() : nullptr;
}

void Resources::onFileLoaded() {
    // A purged slot counts as done; otherwise it would hold back the callback of later batches for
    // good.
    const bool allIn = std::ranges::all_of(
        map_, [](const auto& entry) { return !entry.second || entry.second->loaded(); });
    if (allIn && readyCallback_) {
        // Reset before the callback, so that files it registers are counted as a new batch. The
        // copy below lets it call `enque`, which replaces the member, while it is still running.
        pendingToLoad_ = 0;
        const Callback ready = readyCallback_;
        ready();
    }
}

} // namespace qv
