#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Owner.h"
#include "platform/core/Units.h"
#include "platform/display/Texture.h"

#include <future>
#include <string>

namespace qv {

class Context;
struct Host;

/// Decodes a picture of the application folder now; throws `FileError`.
Bitmap readPicture(const Host& host, const std::string& path);

/// Loads one text file of the application folder.
class ResourceLoader : public Owner {
public:
    /// A file's key: its name without folder and extension.
    static std::string nameFromPath(const std::string& path);

    ResourceLoader(Context& c, std::string path, Callback loadedCallback);
    virtual ~ResourceLoader() = default;

    /// The callback comes in a later turn. A failure is logged, and then it never comes.
    void load();
    bool loaded() const { return loaded_; }
    const std::string& resourceDataAsString() const { return text_; }

    const std::string path;

protected:
    /// Called as the load starts; the file is read in a later turn.
    virtual void begin() {}
    /// Throws `FileError`.
    virtual void read();

    Context& c;

private:
    Callback loadedCallback_;
    std::string text_;
    bool loaded_ = false;
};

/// Loads one PNG or JPEG picture of the application folder.
class ResourceBitmapLoader final : public ResourceLoader {
public:
    using ResourceLoader::ResourceLoader;

    const Bitmap& resourceDataAsBitmapData() const { return bitmap_; }
    /// Hands the pixels over to the renderer, so that they are not held twice; the bitmap is empty
    /// from then on. Later calls give the same texture.
    const Texture& texture(bool mipmaps = false);

private:
    /// The picture is decoded in the meantime, where the host can do that.
    void begin() override;
    void read() override;

    std::future<Bitmap> decoding_;
    Bitmap bitmap_;
    Texture texture_;
};

} // namespace qv
