/*
 * Sets up two fixed workloads in plain library calls: a Box2D world of stacked boxes and a
 * textured quad over the whole window. The constructors do all the preparation, so that Step and
 * Draw hold just the work that is repeated. The boxes are stepped until they settle before the
 * first outside call, and the quad needs a current GL context from its constructor to its
 * destructor.
 */
#include "tests/bench/references.h"

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <box2d/box2d.h>

#include "platform/core/error.h"
#include "platform/core/time.h"

namespace {

constexpr int stacks = 20;
constexpr int boxesPerStack = 10;
constexpr int stepsToSettle = 100;
constexpr int textureSide = 1024;

// Needs no vertex buffer: IDs 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1), which become the
// corners of clip space in the order a triangle strip wants.
constexpr const char* vertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is merely marked for deletion, and goes with its program.
    glDeleteShader(shader);
}

}  // namespace

ReferenceBoxes::ReferenceBoxes() : world_(std::make_unique<b2World>(b2Vec2(0, -10))) {
    world_->SetAllowSleeping(false);
    b2BodyDef body;
    b2PolygonShape shape;
    shape.SetAsBox(4 * stacks, 0.5f);
    world_->CreateBody(&body)->CreateFixture(&shape, 0);

    body.type = b2_dynamicBody;
    shape.SetAsBox(0.5f, 0.5f);
    for (int stack = 0; stack < stacks; ++stack) {
        for (int storey = 1; storey <= boxesPerStack; ++storey) {
            // SetAsBox takes half sizes, so the ground's top is at 0.5 and the first box spans
            // 0.55 to 1.55, which leaves a gap of 0.05 to fall through.
            body.position.Set(2.f * stack, 1.05f * storey);
            world_->CreateBody(&body)->CreateFixture(&shape, 1);
        }
    }
    for (int i = 0; i < stepsToSettle; ++i) Step();
}

ReferenceBoxes::~ReferenceBoxes() = default;

void ReferenceBoxes::Step() {
    world_->Step(Time::fixedDeltaTime, 8, 3);
}

ReferenceQuad::ReferenceQuad() : program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, vertexShader);
    Attach(program_, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("The reference shader is faulty");

    const std::vector<std::uint8_t> halfClear(4 * textureSide * textureSide, 128);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureSide, textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halfClear.data());
    // The default filter wants mipmaps. With level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

ReferenceQuad::~ReferenceQuad() {
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

void ReferenceQuad::Draw() const {
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
