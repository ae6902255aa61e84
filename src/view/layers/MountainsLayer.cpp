/*
 * Draws one mountain picture as two tiled bands in a wrapper, only the lower of them without
 * blending. The constructor scans the bitmap for its solid rows to decide where to cut. After that
 * the wrapper carries scale and height, while the bands carry just the sideways offset.
 */
#include "view/layers/MountainsLayer.h"

#include "app/Context.h"
#include "app/assets/Resources.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "platform/display/TiledImage.h"
#include "platform/host/Renderer.h"
#include "run/GameState.h"
#include "view/loading/Dependency.h"

#include <algorithm>

namespace qv {

MountainsLayer::MountainsLayer(Context& c, EngineContext& ec, Callback readyCallback)
    : BasicLayer(c, ec, std::move(readyCallback)), wrapper_(add<Container>()) {
    const std::string name = "back" + ec.dependency->staticData.SUFFIX_NAME;
    const Bitmap* pixels = c.staticData->getResourceBitmapData(name);
    const double opaqueRow = pixels != nullptr ? firstOpaqueRow(*pixels) : 0;
    const Texture picture = c.staticData->getResourceTexture(name);
    const double top = picture.height() * TRANSPARENT_SHARE;
    // For a picture 1024 rows high that is opaque from row 600 on, top is 250 and split is 602:
    // the skyline takes rows 250 to 604, and the fields take 602 to 1024 and sit at y 352.
    const double split = std::clamp(opaqueRow + BAND_OVERLAP, top, picture.height());

    const auto addBand = [&](double from, double to) {
        auto band = wrapper_->add<TiledImage>(picture.part({0, from, picture.width(), to - from}),
                                              c.layouts->stageWidth() / 2.0, to - from);
        band->setY(from - top);
        return band;
    };
    skyline_ = addBand(top, std::min(split + BAND_OVERLAP, picture.height()));
    fields_ = addBand(split, picture.height());
    fields_->setBlendMode(BlendMode::None);
}

int MountainsLayer::firstOpaqueRow(const Bitmap& picture) {
    // The search runs from the end to the last pixel that is not fully opaque, since all rows
    // below its row are solid. With a width of 4 and that pixel at index 9, 10 pixels round up to
    // row 3. Without such a pixel the result is 0.
    const auto lastClear = std::find_if(picture.pixels.rbegin(), picture.pixels.rend(),
                                        [](Pixel pixel) { return pixel.a != 0xFF; });
    const auto pixelsUpToIt = static_cast<int>(picture.pixels.rend() - lastClear);
    return (pixelsUpToIt + picture.width - 1) / picture.width;
}

void MountainsLayer::init() {
    setTileOffset(0);
    wrapper_->setY(ec_.gameState->world.startBackgroundY);
}

void MountainsLayer::doLoadBasicStage() {
    const Rect natural = wrapper_->localBounds();
    wrapper_->setScale(scaleToCoverStage(natural.width, natural.height));
}

void MountainsLayer::scrollTo(double dx, double dy) {
    setTileOffset(skyline_->tileOffsetX() + dx / SCROLL_RATIO);
    const double top = wrapper_->y() + dy / SCROLL_RATIO * VERTICAL_SCROLL_FACTOR;
    // A step that would lift the lower edge off the bottom of the stage is dropped whole, not
    // shortened; the sideways move above still counts.
    const bool coversBottom = top + wrapper_->height() >= c_.layouts->stageHeight();
    if (coversBottom) {
        wrapper_->setY(top);
    }
}

void MountainsLayer::setTileOffset(double offset) {
    skyline_->setTileOffsetX(offset);
    fields_->setTileOffsetX(offset);
}

double MountainsLayer::horizon() const {
    // This is the skyline's lower edge: from here down only the unblended fields are drawn.
    return wrapper_->y() + (fields_->y() + BAND_OVERLAP) * wrapper_->scaleY();
}

} // namespace qv
