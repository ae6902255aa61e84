#pragma once

#include "app/content/ContentObjectsJson.h"
#include "platform/display/Texture.h"

namespace qv {

/// An entry of animations.json: a sequence of frames.
struct AnimationEntry {
    static AnimationEntry fromJson(const Json& json);

    std::string id;
    double fps = 0;
    /// Each clip gets a slightly different rate, so that neighbours do not move in step.
    bool randomFps = false;
    /// The clip's place in its holder.
    double x = 0;
    double y = 0;
    /// The pivot, in full-resolution texture pixels.
    double pX = 0;
    double pY = 0;
    std::vector<std::string> frames;
};

/// Reads animations.json, and looks up the textures of each animation once.
class ContentAnimations final : public ContentObjectsJson<AnimationEntry> {
public:
    using ContentObjectsJson::ContentObjectsJson;

    /// Needs the atlases loaded. An unknown or empty animation is logged and gives null.
    const std::vector<Texture>* getVectForAnim(std::string_view id);
    /// Of the first frame; nothing before `getVectForAnim` has found the animation.
    std::optional<double> getAtlasScaleForAnim(std::string_view id) const;

private:
    struct Frames {
        std::vector<Texture> textures;
        double atlasScale = 1;
    };

    std::map<std::string, Frames, std::less<>> cache_;
};

} // namespace qv
