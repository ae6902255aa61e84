/*
 * Turns a display tree into batches of quads for the renderer. `paint` starts from fresh inherited
 * state; `drawNode` adds a node's matrix, alpha, blend mode and filter to it, lets the node draw,
 * and puts the outer state back. What the nodes draw ends in `addQuad`, which drops quads out of
 * view and appends the rest to the current batch. When a quad cannot join that batch, the batch is
 * sent off before a new one starts, which keeps the drawing order.
 */
#include "platform/display/Painter.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Node.h"

namespace qv {
namespace {

constexpr Rgb WHITE = 0xFFFFFF;
constexpr std::size_t CORNERS = 4;
// Anything fainter rounds to nothing in an 8-bit channel.
constexpr double FAINTEST_ALPHA = 0.5 / 255;

// The cast cuts off the fraction, so adding 0.5 rounds to the nearest value. For 0xFF8000 at alpha
// 0.5, red is 255 * 0.5 + 0.5 = 128, green 64, blue 0 and alpha 128.
Pixel premultiplied(Rgb color, double alpha) {
    const auto channel = [alpha](Rgb value) {
        return static_cast<std::uint8_t>((value & 0xFF) * alpha + 0.5);
    };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

} // namespace

int Painter::paint(const Node& root, int width, int height) {
    now_ = {};
    now_.window = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    vertices_.clear();
    drawCalls_ = 0;
    drawNode(root);
    // A batch is otherwise sent only when the next one starts, so the last one has to be pushed
    // out here.
    flush();
    return drawCalls_;
}

void Painter::drawNode(const Node& node) {
    if (now_.alpha * node.alpha() < FAINTEST_ALPHA) {
        return;
    }
    const Inherited outer = now_;
    now_.toStage = outer.toStage * node.matrix();
    now_.alpha *= node.alpha();
    if (node.blendMode() != BlendMode::Inherit) {
        now_.blend = node.blendMode();
    }
    if (node.filter() && !node.filter()->changesNothing()) {
        // Colour matrices are affine, so filtering each quad equals filtering the finished group.
        ColorMatrixFilter combined = *node.filter();
        if (outer.filter != nullptr) {
            combined.then(*outer.filter);
        }
        // The node's own filter acts first, then what its ancestors had combined. `combined` lives
        // only in this block, so `now_` may point at it just while the node draws; batches keep
        // their own copy of the rows.
        now_.filter = &combined.rows();
        node.draw(*this);
        now_ = outer;
        return;
    }
    node.draw(*this);
    now_ = outer;
}

// Each clip is cut with the window already in force, so nested clips can only shrink it. It ends
// when `drawNode` restores the outer state.
bool Painter::clipTo(const Rect& rect) {
    now_.clipped = true;
    now_.window = rect.empty() ? Rect{} : now_.window.intersection(now_.toStage.apply(rect));
    return !now_.window.empty();
}

void Painter::drawQuad(const Rect& rect, Rgb color) {
    addQuad(now_.toStage, rect, {}, color);
}

void Painter::drawImage(const Rect& rect, const Texture& texture, Rgb tint) {
    // A texture that tests false must stop here, since `addQuad` would take it for a plain
    // coloured rectangle.
    if (texture) {
        addQuad(now_.toStage, rect, texture, tint);
    }
}

void Painter::drawImage(const Matrix& placing, const Texture& texture) {
    if (texture) {
        addQuad(now_.toStage * placing, {0, 0, texture.width(), texture.height()}, texture, WHITE);
    }
}

void Painter::addQuad(const Matrix& toStage, const Rect& rect, const Texture& texture, Rgb tint) {
    // Written so that a quad with a NaN anywhere is dropped too.
    const Rect box = toStage.apply(rect);
    const Rect& window = now_.window;
    if (box.empty() || !(box.right() > window.x && box.x < window.right() &&
                         box.bottom() > window.y && box.y < window.bottom())) {
        return;
    }

    Pixel color = premultiplied(tint, now_.alpha);
    BlendMode blend = now_.blend;
    if (blend == BlendMode::Add && now_.filter == nullptr) {
        // With premultiplied alpha, a colour that covers nothing adds itself: no new batch needed.
        color.a = 0;
        blend = BlendMode::Normal;
    }

    Rect uv;
    if (texture) {
        uv = texture.uv();
    }
    const GpuTexture* page = texture.page();
    // A plain quad can join a textured batch by sampling the white spot of that batch's page. The
    // zero-sized `uv` gives all four corners the same point, so the vertex colour alone decides
    // what shows. Passing the batch's own texture to `batchTakes` leaves only blend mode, filter,
    // clip and room to be tested.
    if (!texture && batchTakes(batch_.texture, blend) && batch_.texture != nullptr &&
        batch_.texture->whiteSpot) {
        page = batch_.texture;
        uv = {page->whiteSpot->x, page->whiteSpot->y, 0, 0};
    }
    if (!batchTakes(page, blend)) {
        startBatch(page, blend);
    }

    const auto addCorner = [&](double x, double y, double u, double v) {
        const Point at = toStage.apply(Point{x, y});
        vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                             static_cast<float>(u), static_cast<float>(v), color});
    };
    addCorner(rect.left(), rect.top(), uv.left(), uv.top());
    addCorner(rect.right(), rect.top(), uv.right(), uv.top());
    addCorner(rect.left(), rect.bottom(), uv.left(), uv.bottom());
    addCorner(rect.right(), rect.bottom(), uv.right(), uv.bottom());
}

// An empty batch takes nothing, because `batch_` may then still describe one already sent. Filter
// and clip are compared by value, so separate nodes with equal ones can share a draw call.
bool Painter::batchTakes(const GpuTexture* page, BlendMode blend) const {
    const bool sameFilter = now_.filter != nullptr ? batch_.filter == *now_.filter : !batch_.filter;
    const bool sameClip = now_.clipped ? batch_.clip == now_.window : !batch_.clip;
    return !vertices_.empty() && vertices_.size() < Renderer::MAX_QUADS * CORNERS &&
           batch_.texture == page && batch_.blend == blend && sameFilter && sameClip;
}

void Painter::startBatch(const GpuTexture* page, BlendMode blend) {
    // This has to come first: the vertices still held belong to the old `batch_`.
    flush();
    batch_ = {page, blend, std::nullopt, std::nullopt};
    if (now_.filter != nullptr) {
        batch_.filter = *now_.filter;
    }
    if (now_.clipped) {
        batch_.clip = now_.window;
    }
}

void Painter::flush() {
    if (!vertices_.empty()) {
        renderer_.draw(batch_, vertices_);
        vertices_.clear();
        ++drawCalls_;
    }
}

} // namespace qv
