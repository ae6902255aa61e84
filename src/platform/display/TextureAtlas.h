#pragma once

#include "platform/core/Bitmap.h"
#include "platform/display/Texture.h"

#include <exception>
#include <future>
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
    /// An atlas on its way: its description is read, and its picture is being decoded, perhaps on
    /// another thread.
    class Loading final {
    public:
        /// Hands the picture to the renderer; throws what reading the atlas threw.
        TextureAtlas finish();

    private:
        friend class TextureAtlas;
        explicit Loading(const Host& host) : host_(&host) {}

        const Host* host_;
        std::exception_ptr failure_;
        std::string path_;
        AtlasDescription description_;
        std::string fullPicturePath_;
        std::future<Bitmap> picture_;
    };

    /// Starts reading the XML file at the whole path `path` and the picture beside it.
    static Loading startLoading(const Host& host, const std::string& path);
    /// The same at once; throws `FileError`.
    static TextureAtlas load(const Host& host, const std::string& path) {
        return startLoading(host, path).finish();
    }

    TextureAtlas(AtlasDescription description, std::shared_ptr<GpuTexture> page);

    /// No texture for a name that the atlas lacks.
    Texture getTexture(std::string_view name) const;
    const AtlasDescription& description() const { return description_; }

private:
    AtlasDescription description_;
    Texture page_;
};

} // namespace qv
