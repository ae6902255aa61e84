#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/Renderer.h"

namespace qv {

/// The GL program for one kind of draw. Each kind has its own, with nothing in it that the kind
/// does not need, since a software rasteriser pays for every instruction on every pixel.
class QuadShader final {
public:
    enum Attribute : unsigned { POSITION, TEXTURE_POINT, TINT };

    QuadShader(bool textured, bool filtered);
    ~QuadShader();
    QuadShader(const QuadShader&) = delete;
    QuadShader& operator=(const QuadShader&) = delete;

    /// `toClipSpace` only scales and moves.
    void use(const Matrix& toClipSpace, const std::optional<ColorRows>& filter) const;

private:
    unsigned program_;
    int projection_ = -1;
    int filter_ = -1;
};

} // namespace qv
