#include "platform/render/gl/gpu_texture.h"

#include "platform/core/log.h"
#include "platform/render/texture_data.h"

namespace gl {
namespace {

GLenum Layout(const Texture::Data& data) {
    return data.format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

}  // namespace

GpuTexture::GpuTexture(Texture::Data& data) {
    std::vector<std::uint8_t> loaded;
    if (data.load) Guarded([&] { loaded = data.load(); });
    if (loaded.empty() && data.pixels.empty()) {
        loaded.resize(static_cast<std::size_t>(data.width) * data.height * data.bytesPerPixel());
    }

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, Layout(data) == GL_RGBA ? GL_RGBA8 : GL_R8, data.width,
                 data.height, 0, Layout(data), GL_UNSIGNED_BYTE,
                 (loaded.empty() ? data.pixels : loaded).data());
    data.staleFrom = data.staleTo = 0;

    const auto set = [](GLenum parameter, GLint value) {
        glTexParameteri(GL_TEXTURE_2D, parameter, value);
    };
    set(GL_TEXTURE_WRAP_S, data.repeatsX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_WRAP_T, data.repeatsY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_MAX_LEVEL, data.mipLevels);
    set(GL_TEXTURE_MIN_FILTER, data.mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (data.mipLevels > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTexture::~GpuTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &name_);
}

void GpuTexture::Bind(Texture::Data& data) {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (data.staleFrom >= data.staleTo) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, data.staleFrom, data.width, data.staleTo - data.staleFrom,
                    Layout(data), GL_UNSIGNED_BYTE,
                    &data.pixels[data.staleFrom * data.width * data.bytesPerPixel()]);
    data.staleFrom = data.staleTo = 0;
    if (data.mipLevels > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::BindAsTarget(const Texture::Data& data) {
    if (framebuffer_) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, data.width, data.height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil_);
}

}  // namespace gl
