/*
 * Reads the animation entries and turns their frame names into textures when an animation is first
 * asked for. A lookup tries the cache, then the entry, then the assets, and stores what it finds.
 * The atlas scale is answered from the same cache, so the textures have to be asked for first.
 */
#include "app/content/ContentAnimations.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/content/ContentKeys.h"

namespace qv {

AnimationEntry AnimationEntry::fromJson(const Json& json) {
    AnimationEntry entry;
    json.read("id", entry.id);
    json.read("fps", entry.fps);
    entry.randomFps = isSet(json, "randomFps");
    json.readIfPresent("x", entry.x);
    json.readIfPresent("y", entry.y);
    json.readIfPresent("pX", entry.pX);
    json.readIfPresent("pY", entry.pY);
    json.readIfPresent("frames", entry.frames);
    return entry;
}

const std::vector<Texture>* ContentAnimations::getVectForAnim(std::string_view id) {
    if (const auto cached = cache_.find(id); cached != cache_.end()) {
        return &cached->second.textures;
    }
    const AnimationEntry* entry = getById(id);
    if (entry == nullptr) {
        Console::logError("ContentAnimations", "No animation with given id:", id);
        // Failures are not cached, so each further call with this id logs again.
        return nullptr;
    }
    if (entry->frames.empty()) {
        Console::logError("ContentAnimations",
                          "Corrupted Animation object in content - has no 'frames' property or "
                          "it's empty. Animation id:",
                          id);
        return nullptr;
    }
    // Made only after both checks, so that a cached animation has at least one frame. Callers keep
    // pointers into this map, whose elements stay in place when others are added.
    Frames& frames = cache_[entry->id];
    frames.atlasScale = c.assets->getAtlasScaleForTexture(entry->frames.front());
    for (const std::string& name : entry->frames) {
        frames.textures.push_back(c.assets->getScaledTexture(name));
    }
    return &frames.textures;
}

std::optional<double> ContentAnimations::getAtlasScaleForAnim(std::string_view id) const {
    const auto cached = cache_.find(id);
    return cached == cache_.end() ? std::nullopt : std::optional(cached->second.atlasScale);
}

} // namespace qv
