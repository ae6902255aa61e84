/*
 * Builds a GL program for drawing quads from one pair of sources, with `#define` lines choosing
 * whether it samples a texture and whether it applies a colour filter. The constructor compiles,
 * links and looks up the uniforms; `use` then makes the program current and sets them for the
 * draws that follow. A GL context must be current throughout, destruction included.
 */
#include "platform/desktop/video/QuadShader.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace qv {
namespace {

constexpr const char* VERTEX_SOURCE = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 tint;
varying vec2 uv;
varying vec4 color;

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    uv = texturePoint;
    color = tint;
}
)";

// With a bias of -0.4 and the nearest level chosen, level 1 takes over at a shrinkage of about
// 2^0.9 = 1.87 rather than 2^0.5 = 1.41.
constexpr const char* FRAGMENT_SOURCE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
uniform vec4 rows[3];
varying vec2 uv;
varying vec4 color;

// Keeps a mip level until it is shrunk almost to half, so that the next is hardly ever enlarged.
const float MIP_BIAS = -0.4;

void main() {
    vec4 result = color;
#ifdef TEXTURED
    result *= texture2D(page, uv, MIP_BIAS);
#endif
#ifdef FILTERED
    // On a premultiplied colour, alpha scales the rows' offsets and is the upper limit.
    result.rgb = clamp(vec3(dot(rows[0], result), dot(rows[1], result), dot(rows[2], result)),
                       0.0, result.a);
#endif
    gl_FragColor = result;
}
)";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // A source that does not compile makes the link fail, which the constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, and goes with the program.
    glDeleteShader(shader);
}

} // namespace

QuadShader::QuadShader(bool textured, bool filtered) : program_(glCreateProgram()) {
    std::string fragmentSource = textured ? "#define TEXTURED\n" : "";
    fragmentSource += filtered ? "#define FILTERED\n" : "";
    attachShader(program_, GL_VERTEX_SHADER, VERTEX_SOURCE);
    attachShader(program_, GL_FRAGMENT_SHADER, fragmentSource + FRAGMENT_SOURCE);
    // Locations count only from the next link, so they are bound before it; every variant then
    // takes the same vertex layout.
    glBindAttribLocation(program_, POSITION, "position");
    glBindAttribLocation(program_, TEXTURE_POINT, "texturePoint");
    glBindAttribLocation(program_, TINT, "tint");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
        // The destructor does not run when the constructor throws, so the program is deleted here,
        // after its log is read.
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("OpenGL refuses a shader: ") + log.data());
    }
    projection_ = glGetUniformLocation(program_, "projection");
    // This is -1 without FILTERED, and GL ignores values set there.
    filter_ = glGetUniformLocation(program_, "rows");
}

QuadShader::~QuadShader() {
    glDeleteProgram(program_);
}

void QuadShader::use(const Matrix& toClipSpace, const std::optional<ColorRows>& filter) const {
    glUseProgram(program_);
    // Only scale and offset reach the shader; a rotation or skew in the matrix would be lost.
    glUniform4f(projection_, static_cast<float>(toClipSpace.a), static_cast<float>(toClipSpace.d),
                static_cast<float>(toClipSpace.tx), static_cast<float>(toClipSpace.ty));
    // Without a filter, a filtered program keeps the rows it was last given.
    if (filter) {
        glUniform4fv(filter_, static_cast<GLsizei>(filter->size()), filter->front().data());
    }
}

} // namespace qv
