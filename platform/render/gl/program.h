#pragma once

#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/core/math.h"

namespace gl {

/// One build of the batcher's shader. It samples no more textures than its batch may hold, because
/// a software renderer pays for every branch, taken or not. Each that samples any also reads
/// distance fields, for text: a build of their own would double the builds, and a software
/// renderer keeps a megabyte or more for each while it lives.
class Program {
public:
    struct Variant {
        std::string shader;  ///< A material's; empty for the plain one.
        int textures = 0;    ///< On the units from 0.
        bool mask = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// One that the material's shader declares.
    struct Uniform {
        std::string name;
        GLenum type;
        GLint location;
    };

    /// Throws Error for a shader that is missing or does not compile.
    explicit Program(const Variant& variant);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// `ordering` is whether depth follows the order of drawing, and how far a cover stands
    /// behind its place in it.
    void Use(const Mat4& worldToClip, Vec2 ordering) const;
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

private:
    GLuint name_;
    GLint worldToClip_ = -1;
    GLint time_ = -1;
    GLint ordering_ = -1;
    std::vector<Uniform> uniforms_;
};

}  // namespace gl
