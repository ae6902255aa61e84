#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace qv {

struct Host;

/// What an atlas's XML file says: the picture's file name and the named regions in it.
struct AtlasDescription {
    /// Throws a `FileError` naming `path`.
    static AtlasDescription parse(std::string_view xml, const std::string& path);

    std::string imagePath;
    /// The same picture at half size, if there is one, and the screens on which it will do.
    std::string halfImagePath;
    int halfUpToScreenHeight = 0;
    std::map<std::string, Rect, std::less<>> regions;
};

/// Named textures that share one mip-mapped picture, and so one draw call.
class TextureAtlas final {
public:
    /// Reads the XML file at the whole path `path` and the picture beside it; throws `FileError`.
    static TextureAtlas load(const Host& host, const std::string& path);

    TextureAtlas(AtlasDescription description, std::shared_ptr<GpuTexture> page);

    /// No texture for a name that the atlas lacks.
    Texture getTexture(std::string_view name) const;
    const AtlasDescription& description() const { return description_; }

private:
    AtlasDescription description_;
    Texture page_;
};

} // namespace qv
