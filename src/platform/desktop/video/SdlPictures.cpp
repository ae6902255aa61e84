#include "platform/desktop/video/SdlPictures.h"

#include "platform/core/FileError.h"
#include "platform/desktop/video/Surface.h"

#include <SDL_image.h>
#include <png.h>

namespace qv {
namespace {

using Stream = Handle<SDL_RWops, SDL_FreeRW>;

// Longer than GL's textures can be. It keeps a damaged header from claiming gigabytes.
constexpr png_uint_32 LONGEST_SIDE = 16384;

/// Straight into the bitmap: a surface in between would double the memory that a page takes.
Bitmap decodePng(std::string_view bytes, const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Handle<png_image, png_image_free> reading(&png);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        throw FileError(path, png.message);
    }
    if (png.width > LONGEST_SIDE || png.height > LONGEST_SIDE) {
        throw FileError(path, "is too large a picture");
    }
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height),
                  std::vector<Pixel>(std::size_t{png.width} * png.height)};
    if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        throw FileError(path, png.message);
    }
    return bitmap;
}

Bitmap decodeJpeg(SDL_RWops& stream, const std::string& path) {
    const Surface loaded(IMG_LoadJPG_RW(&stream));
    if (!loaded) {
        throw FileError(path, SDL_GetError());
    }
    Bitmap bitmap{loaded->w, loaded->h,
                  std::vector<Pixel>(static_cast<std::size_t>(loaded->w) * loaded->h)};
    if (SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) {
        throw FileError(path, SDL_GetError());
    }
    return bitmap;
}

Stream streamAppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    if (!stream) {
        throw std::bad_alloc();
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

} // namespace

Bitmap SdlPictures::decode(std::string_view bytes, const std::string& path) const {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (stream && IMG_isPNG(stream.get())) {
        return decodePng(bytes, path);
    }
    if (stream && IMG_isJPG(stream.get())) {
        return decodeJpeg(*stream, path);
    }
    throw FileError(path, "is neither a PNG nor a JPEG picture");
}

std::string SdlPictures::encodePng(const Bitmap& bitmap) const {
    std::string bytes;
    const Surface surface = surfaceOver(bitmap);
    if (!surface || IMG_SavePNG_RW(surface.get(), streamAppendingTo(bytes).get(), 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    return bytes;
}

} // namespace qv
