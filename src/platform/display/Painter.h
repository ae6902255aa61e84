#pragma once

#include "platform/display/Texture.h"
#include "platform/host/Renderer.h"

#include <vector>

namespace qv {

class Node;

/// Walks a display tree and gathers its quads into as few draw calls as their order allows.
class Painter final {
public:
    explicit Painter(Renderer& renderer) : renderer_(renderer) {}

    /// Draws the tree, leaving out what lies outside this size. Returns the number of draw calls.
    int paint(const Node& root, int width, int height);

    // What nodes call from `draw`, with coordinates in their own space.

    void drawNode(const Node& node);
    /// Limits the rest of the node's drawing; false when nothing can show any more.
    bool clipTo(const Rect& rect);
    void drawQuad(const Rect& rect, Rgb color);
    void drawImage(const Rect& rect, const Texture& texture, Rgb tint);
    /// Draws the texture at its own size, placed by a matrix.
    void drawImage(const Matrix& placing, const Texture& texture);

private:
    /// What a node inherits from its ancestors.
    struct Inherited {
        Matrix toStage;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
        const ColorRows* filter = nullptr;
        bool clipped = false;
        /// The part of the stage that can still be drawn on.
        Rect window;
    };

    void addQuad(const Matrix& toStage, const Rect& rect, const Texture& texture, Rgb tint);
    bool batchTakes(const GpuTexture* page, BlendMode blend) const;
    void startBatch(const GpuTexture* page, BlendMode blend);
    void flush();

    Renderer& renderer_;
    Inherited now_;
    DrawState batch_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

} // namespace qv
