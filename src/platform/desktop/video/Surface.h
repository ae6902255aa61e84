#pragma once

#include "platform/core/Bitmap.h"
#include "platform/desktop/Handle.h"

#include <SDL_surface.h>

namespace qv {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Shows SDL a bitmap's pixels without copying them; the bitmap must outlive the surface.
inline Surface surfaceOver(const Bitmap& bitmap) {
    constexpr int BYTES = sizeof(Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, BYTES * 8,
        bitmap.width * BYTES, SDL_PIXELFORMAT_RGBA32));
}

} // namespace qv
