#include "platform/render/gl/program.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/time.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace gl {
namespace {

/// `time` starts again after so many seconds, before a float gets too coarse for it.
constexpr double timePeriod = 3600;

constexpr const char* preamble = R"(#version 300 es
precision highp float;
uniform float time;
uniform mat4 tumoWorldToClip;
)";

/// Draws later in the view stand nearer, by their place in its order: `tumoOrdering` is whether
/// they do, and how far behind its own place a cover stands, so that its own drawing is never
/// hidden by it. Points beyond the near and far planes keep their depth, and so are still cut off.
constexpr const char* orderedDepth = R"(
uniform vec2 tumoOrdering;
const float tumoPlacesPerDepth = 32768.0;
)";

constexpr const char* vertexMain = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inUvAndSpot;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSource;
out vec4 uvAndSpot;
out vec4 tint;
flat out vec2 source;
void main() {
    vec3 position = inPosition;
#ifdef DISPLACED
    position = Displace(position, inUvAndSpot.zw);
#endif
    gl_Position = tumoWorldToClip * vec4(position, 1.0);
    if (tumoOrdering.x > 0.0 && abs(gl_Position.z) <= gl_Position.w) {
        float place = inSource.z + 256.0 * inSource.w + 1.0 - tumoOrdering.y;
        gl_Position.z = (1.0 - place / tumoPlacesPerDepth) * gl_Position.w;
    }
    uvAndSpot = inUvAndSpot;
    tint = inColor;
    source = inSource.xy;
}
)";

constexpr const char* fragmentMain = R"(
in vec4 uvAndSpot;
in vec4 tint;
out vec4 result;
void main() {
#ifdef SHADED
    result = Shade(uvAndSpot.xy, uvAndSpot.zw) * tint;
#else
    result = Sample(uvAndSpot.xy) * tint;
#endif
#ifdef MASK
    if (result.a < 0.5) discard;
#endif
}
)";

/// `source` holds the vertex's texture unit plus one, or 0 for none, and whether that texture is a
/// distance field. The bias prefers the larger of two mipmaps, which keeps pictures crisp.
std::string SampleFunction(const Program::Variant& variant) {
    std::string declarations = "flat in vec2 source;\n", body;
    for (int unit = 0; unit < variant.textures; ++unit) {
        declarations += fmt::format("uniform sampler2D tumoTexture{};\n", unit);
        body += fmt::format("if (source.x == {}.0) texel = texture(tumoTexture{}, uv, -0.4);\n",
                            unit + 1, unit);
    }
    if (variant.textures > 0) {
        // The edge is blurred over one screen pixel. That is measured from the coordinates: the
        // field's own slope vanishes across a thin stroke, which would make small print ragged.
        body += "vec2 size = vec2(1.0);\n";
        for (int unit = 0; unit < variant.textures; ++unit) {
            body +=
                fmt::format("if (source.x == {}.0) size = vec2(textureSize(tumoTexture{}, 0));\n",
                            unit + 1, unit);
        }
        body += fmt::format(R"(
            float texels = length(vec4(dFdx(uv) * size, dFdy(uv) * size)) * sqrt(0.5);
            float perPixel = clamp(texels / {}.0, 0.001, 1.0);
            if (source.y > 0.0) texel = vec4(clamp((texel.r - 0.502) / perPixel + 0.5, 0.0, 1.0));
        )",
                            2 * Texture::fieldReach);
    }
    return declarations + "vec4 Sample(vec2 uv) {\nvec4 texel = vec4(1.0);\n" + body +
           "return texel;\n}\n";
}

/// Returns the compiler's complaints, if it fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(const Variant& variant) {
    std::string own;
    if (!variant.shader.empty()) {
        const std::optional<std::string> file = Resources::LoadText("Shaders/" + variant.shader);
        if (!file) throw Error(fmt::format("There is no shader \"{}\"", variant.shader));
        own = "#line 1\n" + *file;
    }
    std::string vertex = preamble, fragment = preamble + SampleFunction(variant);
    if (own.find("vec3 Displace(") != own.npos) vertex += "#define DISPLACED\n" + own;
    if (own.find("vec4 Shade(") != own.npos) fragment += "#define SHADED\n" + own;
    if (variant.mask) fragment += "\n#define MASK\n";

    name_ = glCreateProgram();
    std::string complaints = Attach(name_, GL_VERTEX_SHADER, vertex + orderedDepth + vertexMain);
    complaints += Attach(name_, GL_FRAGMENT_SHADER, fragment + fragmentMain);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
        glDeleteProgram(name_);
        throw Error(fmt::format("The shader \"{}\" is faulty: {}{}", variant.shader, complaints,
                                log.data()));
    }

    glUseProgram(name_);
    worldToClip_ = glGetUniformLocation(name_, "tumoWorldToClip");
    time_ = glGetUniformLocation(name_, "time");
    ordering_ = glGetUniformLocation(name_, "tumoOrdering");
    for (int unit = 0; unit < variant.textures; ++unit) {
        glUniform1i(glGetUniformLocation(name_, fmt::format("tumoTexture{}", unit).c_str()), unit);
    }
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> buffer{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, buffer.size(), nullptr, &size, &type, buffer.data());
        const std::string name = buffer.data();
        if (name == "time" || name.starts_with("tumo")) continue;
        uniforms_.push_back({name, type, glGetUniformLocation(name_, name.c_str())});
    }
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::Use(const Mat4& worldToClip, Vec2 ordering) const {
    glUseProgram(name_);
    glUniformMatrix4fv(worldToClip_, 1, GL_FALSE, &worldToClip[0].x);
    glUniform2f(ordering_, ordering.x, ordering.y);
    glUniform1f(time_, static_cast<float>(std::fmod(Time::time(), timePeriod)));
}

}  // namespace gl
