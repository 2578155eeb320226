#include "platform/render/gl/batcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>

#include <malloc.h>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/screen.h"
#include "platform/render/texture_data.h"

namespace gl {
namespace {

/// A batch's shader samples one texture, or this many: the most that a batch holds. A software
/// renderer compiles each build of it, and keeps more than a megabyte for each; more builds, or
/// more textures in one, cost more than the draw calls that they save.
constexpr std::size_t texturesPerBatch = 4;
/// A mesh that covers more of the view than this shares its batch with no other texture: each
/// texture in a batch adds to the cost of every pixel in it.
constexpr float largeShare = 0.15f;
/// A batch that covers more of the view than this ends before a new texture that would make its
/// shader sample more textures at every pixel, which costs more than a draw call.
constexpr float dearerShare = 0.05f;
/// A texture that can load its pixels again leaves the graphics card after so many frames unused,
/// such as the map's art during a long level. A minute, so that art which the camera leaves for a
/// while within one level is still there when it comes back, without a pause to load it again.
constexpr int framesUnusedKept = 3600;
/// A build of the shader goes after so many frames unused, such as the curtain's through a level.
/// Building it again takes a moment, which the driver's own cache of what it compiled shortens.
constexpr int framesBuildUnusedKept = 600;
/// The frames that a new scene has to show what it draws, before what went unused is forgotten.
constexpr int framesToSettle = 30;
/// The frames that send no page of art, after one that did, before the heap is given back.
constexpr int framesUnsentBeforeTrim = 30;
/// How much of the art loaded beside the frames a frame that nobody sees sends to the card. Sending
/// a large page at once would hold it up for longer than the frames of the curtain that opens.
constexpr std::size_t bytesSentUnseen = std::size_t{4} << 20;
/// Art loaded beside the frames and then not asked for by so many frames is let go again.
constexpr int framesAskedKept = 10;
/// How many times a frame that nobody sees may have the renderer compile code for its drawing,
/// which can take longer than a frame: what needs more waits for the frames after it.
constexpr int compilesPerUnseenFrame = 1;
/// Places beyond this share it, and so never hide one another. Two bytes of a vertex hold them.
constexpr int lastPlace = 65000;

std::uint8_t ToByte(float channel) {
    return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
}

template <class T>
T* Extend(std::vector<T>& array, std::size_t& used, std::size_t more) {
    if (array.size() < used + more) array.resize(2 * (used + more));
    return array.data() + std::exchange(used, used + more);
}

/// What a material's shader samples in place of a texture that the material lacks. It is of the
/// kind of a page of art, halved once and with sides that are not powers of two: a software
/// renderer builds its shader anew for each kind of texture on a unit.
std::shared_ptr<Texture> Blank() {
    auto blank = Texture::Create(3, 3);
    blank->data().mipLevels = 1;
    return blank;
}

/// How many textures a batch's shader samples, for so many in the batch.
int UnitsSampled(std::size_t textures) {
    return static_cast<int>(textures > 1 ? texturesPerBatch : textures);
}

/// Lets a texture whose copy leaves the graphics card be measured anew by the frames that draw it
/// next, so that it comes back at the detail that they need: the book's pages, drawn large in the
/// book, are small on the map, and would otherwise go back to the card at the book's detail. What
/// this frame has measured already stays.
void MeasureAnew(Texture::Data& data, std::int64_t frame) {
    if (data.measuredIn == frame) return;
    data.largestScale = 0;
    data.smallestScale = std::numeric_limits<float>::infinity();
}

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& name, T otherwise) {
    const auto found = values.find(name);
    return found == values.end() ? otherwise : found->second;
}

}  // namespace

/// A software renderer builds its shader for these of a texture on a unit.
Batcher::TextureKind Batcher::KindOf(const Texture& texture) {
    const Texture::Data& data = texture.data();
    const auto copy = data.gpu.lock();
    const int halvings =
        data.format == Texture::Format::Rgba ? GpuTexture::HalvingsUnseen(data) : 0;
    return {.format = data.format,
            .halved = copy ? copy->mipLevels() > 0 : GpuTexture::MipLevelsSeen(data, halvings) > 0,
            .repeatsX = data.repeatsX,
            .repeatsY = data.repeatsY,
            .powerOfTwoX = std::has_single_bit(static_cast<unsigned>(data.width)),
            .powerOfTwoY = std::has_single_bit(static_cast<unsigned>(data.height))};
}

Batcher::Batcher() : blank_(Blank()) {
    const auto told = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    Device::EditFacts().graphics = {"OpenGLES3", told(GL_VERSION), told(GL_RENDERER),
                                    told(GL_VENDOR)};

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    const auto attribute = [](GLuint index, int size, GLenum type, bool normalized,
                              std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, false, offsetof(PackedVertex, position));
    attribute(1, 4, GL_FLOAT, false, offsetof(PackedVertex, uvAndSpot));
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, source));

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Batcher::~Batcher() {
    glUseProgram(0);
    glDeleteBuffers(2, buffers_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void Batcher::BeginFrame(bool isLive, bool loadsHiddenArt) {
    live_ = isLive;
    loadsHiddenArt_ = loadsHiddenArt;
    drawCalls_ = 0;
    target_ = nullptr;
    lastFrameHid_ = std::exchange(frameHides_, false);
    frameLeavesOut_ = false;
    compilesLeft_ = compilesPerUnseenFrame;
    hidden_ = false;
    bytesUnseen_ = bytesSentUnseen;
    frame_ = Time::frameCount();
    loader_.ForgetAskedBefore(frame_ - framesAskedKept);
    // Putting pages of art together frees much of the heap, between what stays in use: once the
    // frames have sent no page for a while, that is given back.
    if (pageUntrimmedFrom_ && frame_ - *pageUntrimmedFrom_ >= framesUnsentBeforeTrim) {
        pageUntrimmedFrom_.reset();
        trimDue_ = true;
    }
    if (trimDue_) {
        // The driver has let go of the old scene's art or the unused builds by now, but the
        // allocator keeps what lies between what is still in use. It happens seldom, and is
        // worth a moment.
        trimDue_ = false;
        malloc_trim(0);
    }
    trimDue_ |= std::erase_if(programs_, [&](const auto& entry) {
                    const Build& build = entry.second;
                    return build.program && build.lastFrame < frame_ - framesBuildUnusedKept;
                }) > 0;
    std::int64_t keptFrom = frame_ - framesUnusedKept;
    const bool sweeping = sweepAt_ && frame_ >= *sweepAt_;
    if (sweeping) {
        keptFrom = std::max(keptFrom, keptFrom_);
        sweepAt_.reset();
        // What the old scene freed lies between what is still in use, and stays resident until
        // the heap is trimmed, whether its art goes or not: a scene that draws the art of the one
        // before it, such as the map after a level that showed the map, kept up to 10 MB more.
        trimDue_ = true;
    }
    std::erase_if(residents_, [&](const Resident& resident) {
        const std::shared_ptr<Texture> texture = resident.texture.lock();
        if (!texture) return true;
        const bool forgotten = texture->data().load && resident.lastFrame < keptFrom;
        if (forgotten) MeasureAnew(texture->data(), frame_);
        return forgotten;
    });
}

void Batcher::ForgetUndrawnSince(std::int64_t frame) {
    // Nothing undrawn since then is in a batch of this frame, so it can go at once. What covered
    // the screen in the last frame, such as the shut curtain that the new scene is built behind,
    // is still there, though this frame may not have drawn it yet.
    trimDue_ |= std::erase_if(residents_, [&](const Resident& resident) {
                    const std::shared_ptr<Texture> texture = resident.texture.lock();
                    if (!texture) return true;
                    const bool forgotten = texture->data().load && resident.lastFrame < frame &&
                                           !(lastFrameHid_ && resident.lastSeen == frame_ - 1);
                    if (forgotten) MeasureAnew(texture->data(), frame_);
                    return forgotten;
                }) > 0;
}

void Batcher::ForgetWhatGoesUnused() {
    keptFrom_ = Time::frameCount();
    sweepAt_ = keptFrom_ + framesToSettle;
}

void Batcher::SetTarget(const std::shared_ptr<Texture>& target) {
    // A renderer in software keeps every texture drawn from while a texture was drawn into, even
    // once they are deleted, unless that drawing is finished before another target is taken: a
    // level with bubbles left some 40 MB of its art behind on each visit.
    if (target_ && target != target_) glFinish();
    target_ = target;
    if (target) {
        Bind(target, 0).BindAsTarget();
        glViewport(0, 0, target->width(), target->height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::width(), Screen::height());
    }
    glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Batcher::Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!target_) return;
    const auto same = [&](const std::weak_ptr<Texture>& blank) {
        return blank.expired() || blank.lock() == target_;
    };
    std::erase_if(blankTargets_, same);
    if (color.a <= 0) blankTargets_.emplace_back(target_);
}

bool Batcher::IsBlankTarget(const Texture& texture) const {
    const Texture::Data& data = texture.data();
    // Pixels written since would reach the graphics card when it is drawn from.
    if (data.staleFrom < data.staleTo) return false;
    return std::ranges::any_of(blankTargets_, [&](const std::weak_ptr<Texture>& blank) {
        return blank.lock().get() == &texture;
    });
}

void Batcher::BeginView(const Camera* camera, const Mat4& projection) {
    camera_ = camera;
    worldToClip_ = camera ? projection * camera->view() : projection;
    viewSharePerArea_ = std::abs(projection[0].x * projection[1].y) / 4;
    viewPixels_ = target_ ? static_cast<float>(target_->width()) * target_->height()
                          : static_cast<float>(Screen::width()) * Screen::height();
    if (!target_) return;
    // A texture's first row is its top; a window's is its bottom.
    for (int column = 0; column < 4; ++column) worldToClip_[column].y *= -1;
}

void Batcher::EndView() {
    // Masks are left over only when a renderer has thrown.
    while (!masks_.empty()) PopMask();
    if (covering_) EndCovers();
    Flush();
    camera_ = nullptr;
    place_ = 0;
    if (ordered_) glDisable(GL_DEPTH_TEST);
    ordered_ = false;
}

void Batcher::SetPlace(int place) {
    place_ = static_cast<std::uint16_t>(std::clamp(place, 0, lastPlace));
}

void Batcher::BeginCovers() {
    Flush();
    // The stencil that a target gets for a mask comes with a depth buffer.
    if (const auto copy = target_ ? target_->data().gpu.lock() : nullptr;
        copy && copy->AddStencil(target_->data())) {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    covering_ = ordered_ = true;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glClear(GL_DEPTH_BUFFER_BIT);
    glColorMask(false, false, false, false);
}

void Batcher::EndCovers() {
    Flush();
    covering_ = false;
    glColorMask(true, true, true, true);
    glDepthMask(GL_FALSE);
    // What comes at a cover's own place is in front of it.
    glDepthFunc(GL_LEQUAL);
}

std::vector<std::uint8_t> Batcher::ReadTarget() const {
    std::vector<std::uint8_t> pixels(std::size_t{4} * target_->width() * target_->height());
    glReadPixels(0, 0, target_->width(), target_->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return pixels;
}

namespace {

/// An area of the mesh in clip space, over that of the whole view there.
float ClipArea(float area, const Mat4& toWorld, const Mat4& worldToClip) {
    const float *m = &toWorld[0].x, *clip = &worldToClip[0].x;
    const float w = clip[3] * m[12] + clip[7] * m[13] + clip[11] * m[14] + clip[15];
    return w != 0 ? area * std::abs(m[0] * m[5] - m[1] * m[4]) / (w * w) : 0;
}

struct Scales {
    float least = std::numeric_limits<float>::infinity();
    float most = 0;
};

/// The fewest and the most screen pixels that a triangle of the mesh gives to a pixel of the
/// texture, along the screen's axes, as the graphics card measures it to choose a halving.
/// `toPixels` takes the mesh's units to the screen's pixels, and `texels` the texture's coordinates
/// to its pixels. Triangles that show less than a pixel of the texture tell nothing.
Scales Enlargements(const Mesh& mesh, std::size_t indexCount, const glm::mat2& toPixels,
                    Vec2 texels) {
    Scales scales;
    for (std::size_t i = 0; i < indexCount; i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        const glm::mat2 shown(texels * (b.uv - a.uv), texels * (c.uv - a.uv));
        const glm::mat2 drawn =
            toPixels * glm::mat2(Vec2(b.position - a.position), Vec2(c.position - a.position));
        const float drawnArea = glm::determinant(drawn);
        if (std::abs(glm::determinant(shown)) < 2 || drawnArea == 0) continue;
        // The texture's pixels that one pixel of the screen spans, across and up. The card goes by
        // the longer, so a triangle that is stretched counts as shrunk as its narrower side.
        const glm::mat2 perPixel = shown * glm::inverse(drawn);
        const float spanned = std::max(glm::length(perPixel[0]), glm::length(perPixel[1]));
        if (spanned <= 0) continue;
        scales.least = std::min(scales.least, 1 / spanned);
        scales.most = std::max(scales.most, 1 / spanned);
    }
    return scales;
}

}  // namespace

float Batcher::ViewShare(const Rect& bounds, const Mat4& toWorld) const {
    return ClipArea(bounds.width() * bounds.height(), toWorld, worldToClip_) * viewSharePerArea_;
}

void Batcher::MeasureScales(const Mesh& mesh, std::size_t indexCount, const Mat4& toWorld,
                            Texture& texture) const {
    // Pixels of the screen are square: a unit of the world covers as many across as up.
    const float* m = &toWorld[0].x;
    const float stretch = std::abs(m[0] * m[5] - m[1] * m[4]);
    if (stretch == 0) return;
    const float pixelsPerUnit =
        std::sqrt(ClipArea(1, toWorld, worldToClip_) / stretch * viewSharePerArea_ * viewPixels_);
    const glm::mat2 toPixels = pixelsPerUnit * glm::mat2(m[0], m[1], m[4], m[5]);
    const Scales scales =
        Enlargements(mesh, indexCount, toPixels, Vec2(texture.width(), texture.height()));
    Texture::Data& data = texture.data();
    data.measuredIn = frame_;
    data.largestScale = std::max(data.largestScale, scales.most);
    // Seen in perspective and tilted away, a mesh is drawn smaller where it is farther than its
    // origin, which is where it was measured: how small, this does not tell.
    const float* clip = &worldToClip_[0].x;
    const bool tilted = clip[3] * m[0] + clip[7] * m[1] + clip[11] * m[2] != 0 ||
                        clip[3] * m[4] + clip[7] * m[5] + clip[11] * m[6] != 0;
    data.smallestScale = std::min(data.smallestScale, tilted ? 0 : scales.least);
}

int Batcher::MakeRoom(const std::shared_ptr<Texture>& texture, float share) {
    std::size_t unit = 0;
    while (unit < textures_.size() && textures_[unit] != texture) ++unit;
    const bool isNew = texture && unit == textures_.size();
    const std::optional<TextureKind> kind = isNew ? std::optional(KindOf(*texture)) : std::nullopt;
    const bool large = share > largeShare;
    const std::size_t limit = large || holdsLarge_ ? 1 : texturesPerBatch;
    const std::size_t count = textures_.size() + isNew;
    // A texture's first copy on the graphics card gets the detail that its meshes measured up to
    // then, so in the frame that first draws one the batch ends only where it must.
    const auto resident = [](const std::shared_ptr<Texture>& each) {
        return !each->data().gpu.expired();
    };
    const bool dearer = !textures_.empty() &&
                        UnitsSampled(count) > UnitsSampled(textures_.size()) &&
                        share_ + share > dearerShare && (!texture || resident(texture)) &&
                        std::ranges::all_of(textures_, resident);
    if (count > limit || dearer || (kind && !textures_.empty() && !Fits(*kind))) {
        Flush();
        return MakeRoom(texture, share);
    }
    if (isNew) {
        textures_.push_back(texture);
        kinds_.push_back(*kind);
    }
    holdsLarge_ |= large;
    share_ += share;
    return texture ? static_cast<int>(unit) + 1 : 0;
}

void Batcher::Add(const Mesh& mesh, const Mat4& toWorld, const std::shared_ptr<Texture>& ownTexture,
                  Color tint, const Material* material) {
    // What is clear for now is drawn all the same where nobody sees it, so that its art is there
    // once it shows.
    if (mesh.indices.empty() || (tint.a <= 0 && !hidden_)) return;
    // Of a cover only where it lies counts.
    if (covering_ && (ownTexture || material)) return Add(mesh, toWorld, nullptr, tint, nullptr);
    const std::size_t vertexCount = mesh.vertices.size();
    const std::size_t indexCount = mesh.indices.size() / 3 * 3;
    const std::uint32_t* index = mesh.indices.data();
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (index[i] >= vertexCount) throw ArgumentError("A mesh names a vertex that it lacks");
    }
    const bool mayReplace = material && !material->textures.empty();
    const auto texture =
        mayReplace ? ValueOr(material->textures, "_MainTex", ownTexture) : ownTexture;
    if (texture && texture == target_) return;
    // Premultiplied, nothing over anything leaves it as it was, however tinted or added.
    if (texture && (!material || material->shader.empty()) && IsBlankTarget(*texture)) return;

    const bool shaded = material && !material->shader.empty();
    if (shaded ? *material != material_ : !material_.shader.empty()) {
        Flush();
        material_ = shaded ? *material : Material();
    }
    const Rect bounds = mesh.bounds();
    const auto unit = static_cast<std::uint8_t>(MakeRoom(texture, ViewShare(bounds, toWorld)));
    const bool isField = texture && texture->format() == Texture::Format::DistanceField;
    // With premultiplied colours, light that covers nothing is added to what lies behind.
    const float cover = material && material->additive ? 0 : 1;
    const float perWidth = bounds.width() > 0 ? 1 / bounds.width() : 0;
    const float perHeight = bounds.height() > 0 ? 1 / bounds.height() : 0;

    std::uint32_t* toIndex = Extend(indices_, indexCount_, indexCount);
    for (std::size_t i = 0; i < indexCount; ++i) toIndex[i] = index[i] + vertexCount_;

    // Every vertex of the frame passes through here, so this is plain arithmetic that stays quick
    // in a build without optimization.
    const float* m = &toWorld[0].x;
    PackedVertex* to = Extend(vertices_, vertexCount_, vertexCount);
    for (const Vertex *from = mesh.vertices.data(), *end = from + vertexCount; from != end;
         ++from) {
        const float x = from->position.x, y = from->position.y, z = from->position.z;
        const Color& color = from->color;
        const float alpha = color.a * tint.a;
        *to++ = {
            {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
             m[2] * x + m[6] * y + m[10] * z + m[14]},
            {from->uv.x, from->uv.y, (x - bounds.min.x) * perWidth, (y - bounds.min.y) * perHeight},
            {ToByte(color.r * tint.r * alpha), ToByte(color.g * tint.g * alpha),
             ToByte(color.b * tint.b * alpha), ToByte(alpha * cover)},
            {unit, isField, static_cast<std::uint8_t>(place_ & 0xff),
             static_cast<std::uint8_t>(place_ >> 8)}};
    }
    if (texture && texture->data().load) MeasureScales(mesh, indexCount, toWorld, *texture);
}

void Batcher::PushMask(const Mesh& mesh, const Mat4& toWorld,
                       const std::shared_ptr<Texture>& texture) {
    Flush();
    if (const auto copy = target_ ? target_->data().gpu.lock() : nullptr;
        copy && copy->AddStencil(target_->data())) {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    const int level = static_cast<int>(masks_.size());
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, level, 0xff);
    masks_.push_back({mesh, toWorld, texture});
    DrawMask(masks_.back(), GL_INCR, level + 1);
}

void Batcher::PopMask() {
    if (masks_.empty()) return;
    Flush();
    DrawMask(masks_.back(), GL_DECR, static_cast<int>(masks_.size()) - 1);
    masks_.pop_back();
    if (masks_.empty()) glDisable(GL_STENCIL_TEST);
}

void Batcher::DrawMask(const Mask& mask, GLenum operation, int levelAfter) {
    glColorMask(false, false, false, false);
    // A mask is drawn wholly, even where a cover hides it, since what it holds may be in front.
    glStencilOp(GL_KEEP, operation, operation);
    drawingMask_ = true;
    Guarded([&] { Add(mask.mesh, mask.toWorld, mask.texture, Color::white, nullptr); });
    Flush();
    drawingMask_ = false;
    glColorMask(true, true, true, true);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, levelAfter, 0xff);
}

void Batcher::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    Flush();
    hidden_ = hidden;
    frameHides_ |= hidden;
}

bool Batcher::IsLoaded() {
    const auto unsent = [](const std::shared_ptr<Texture>& texture) {
        const std::shared_ptr<GpuTexture> copy = texture->data().gpu.lock();
        return texture->data().load && (!copy || !copy->isComplete());
    };
    if (std::ranges::none_of(textures_, unsent)) return true;
    // As when it is sent: what the new scene has not drawn makes way for it first.
    if (sweepAt_) ForgetUndrawnSince(keptFrom_);
    bool loaded = true;
    for (const std::shared_ptr<Texture>& texture : textures_) {
        if (!unsent(texture)) continue;
        const Texture::Data& data = texture->data();
        std::shared_ptr<GpuTexture> copy = data.gpu.lock();
        if (!copy && !loadsHiddenArt_) {
            loaded = false;
            continue;
        }
        if (!copy) {
            const bool isRgba = data.format == Texture::Format::Rgba;
            const int halvings = isRgba ? GpuTexture::HalvingsUnseen(data) : 0;
            const int mipLevels = isRgba ? GpuTexture::MipLevelsSeen(data, halvings) : 0;
            if (!loader_.IsReady(texture, halvings, mipLevels, frame_) || bytesUnseen_ == 0) {
                loaded = false;
                frameLeavesOut_ = true;
                continue;
            }
            copy = MakeCopy(texture, false);
        }
        // Sending takes time too: a frame that nobody sees sends only so much.
        if (bytesUnseen_ > 0) bytesUnseen_ -= std::min(bytesUnseen_, copy->SendSome(bytesUnseen_));
        loaded &= copy->isComplete();
        frameLeavesOut_ |= !copy->isComplete();
    }
    return loaded;
}

std::shared_ptr<GpuTexture> Batcher::MakeCopy(const std::shared_ptr<Texture>& texture,
                                              bool sendAtOnce) {
    Texture::Data& data = texture->data();
    // A new scene's art goes to the card in place of the old scene's, not beside it: what the
    // new scene has not drawn yet is let go before more is sent, so that the two scenes' pages
    // are never held at once. What it draws later is loaded again.
    if (sweepAt_ && data.load) ForgetUndrawnSince(keptFrom_);
    auto copy = std::make_shared<GpuTexture>(
        data, GpuTexture::HalvingsUnseen(data),
        [&](int halved, int mipLevels) {
            pageUntrimmedFrom_ = frame_;
            return loader_.Take(data, halved, mipLevels);
        },
        sendAtOnce);
    data.gpu = copy;
    residents_.push_back({texture, copy, frame_});
    return copy;
}

void Batcher::Flush() {
    // Nobody sees it: it is drawn once its art is there.
    if (indexCount_ > 0 && hidden_ && !IsLoaded()) indexCount_ = 0;
    if (indexCount_ > 0) {
        const int unitCount = UnitsSampled(textures_.size());
        // Bound first, since what a texture's copy is like is known once it is sent.
        for (const std::shared_ptr<Texture>& texture : textures_) Bind(texture, 0);
        const Units units = LayOutUnits();
        for (int unit = 0; unit < unitCount; ++unit) Bind(units[unit], unit);
        const DrawState state = StateNow(units);
        Build& build = BuildFor({material_.shader, unitCount, drawingMask_});
        if (MayDraw(build, state)) {
            const Program& program = *build.program;
            // A cover stands half a place behind its own, so that its drawing is never hidden by
            // it.
            program.Use(worldToClip_, {ordered_ ? 1 : 0, covering_ ? 0.5f : 0});
            SetUniforms(program, unitCount);

            glBufferData(GL_ARRAY_BUFFER, vertexCount_ * sizeof(PackedVertex), vertices_.data(),
                         GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount_ * sizeof(std::uint32_t),
                         indices_.data(), GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
            ++drawCalls_;
            if (target_ && !drawingMask_) {
                std::erase_if(blankTargets_, [&](const std::weak_ptr<Texture>& blank) {
                    return blank.lock() == target_;
                });
            }
            if (hidden_) MakeReady(state, units);
        }
    }
    vertexCount_ = indexCount_ = 0;
    textures_.clear();
    kinds_.clear();
    holdsLarge_ = false;
    share_ = 0;
}

bool Batcher::Fits(const TextureKind& kind) const {
    const TextureKind& first = kinds_.front();
    const auto ofFirst = std::ranges::count(kinds_, first);
    const auto others = std::ssize(kinds_) - ofFirst;
    if (others == 0) return true;
    const TextureKind& other =
        *std::ranges::find_if(kinds_, [&](const TextureKind& each) { return each != first; });
    // Of the two kinds, one has a single texture.
    if (kind == first) return others == 1;
    return kind == other && ofFirst == 1;
}

Batcher::Units Batcher::LayOutUnits() {
    if (textures_.empty()) return {};
    const std::size_t unitCount = UnitsSampled(textures_.size());
    std::vector<TextureKind> kinds, distinct;
    for (const std::shared_ptr<Texture>& texture : textures_) kinds.push_back(KindOf(*texture));
    distinct = kinds;
    std::ranges::sort(distinct);
    distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
    // Where each texture of the batch goes.
    std::vector<std::size_t> unitOf(textures_.size());
    Units units(unitCount);
    const auto count = [&](const TextureKind& kind) { return std::ranges::count(kinds, kind); };
    if (distinct.size() == 1 ||
        (distinct.size() == 2 && std::min(count(distinct[0]), count(distinct[1])) == 1)) {
        // The kind with more textures, or else the first, lies on every unit but the last, which
        // holds the texture of the other kind, if there is one.
        const TextureKind& many = distinct.size() == 2 && count(distinct[1]) > count(distinct[0])
                                      ? distinct[1]
                                      : distinct[0];
        std::size_t next = 0;
        for (std::size_t each = 0; each < textures_.size(); ++each)
            unitOf[each] = kinds[each] == many ? next++ : unitCount - 1;
    } else {
        // Made of art whose kind changed as it was sent, which the batch did not foresee: in the
        // order of their kinds.
        std::vector<std::size_t> order(textures_.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [&](std::size_t each) { return kinds[each]; });
        for (std::size_t unit = 0; unit < order.size(); ++unit) unitOf[order[unit]] = unit;
    }
    for (std::size_t each = 0; each < textures_.size(); ++each)
        units[unitOf[each]] = textures_[each];
    // Units left over hold a texture of the batch, so that they add no kind of their own.
    for (std::shared_ptr<Texture>& unit : units) {
        if (!unit) unit = units.front();
    }
    std::array<std::uint8_t, texturesPerBatch + 1> sourceAfter{};
    for (std::size_t each = 0; each < textures_.size(); ++each)
        sourceAfter[each + 1] = static_cast<std::uint8_t>(unitOf[each] + 1);
    for (PackedVertex& vertex : std::span(vertices_).first(vertexCount_))
        vertex.source[0] = sourceAfter[vertex.source[0]];
    return units;
}

Batcher::DrawState Batcher::StateNow(const Units& units) const {
    const auto copy = target_ ? target_->data().gpu.lock() : nullptr;
    DrawState state{.ordered = ordered_,
                    .covering = covering_,
                    .toTarget = target_ != nullptr,
                    .stencilled = copy && copy->hasStencil(),
                    .masked = !masks_.empty()};
    for (const std::shared_ptr<Texture>& texture : units) state.units.push_back(KindOf(*texture));
    return state;
}

bool Batcher::MayDraw(Build& build, const DrawState& state) {
    if (build.drawnIn.contains(state)) return true;
    if (hidden_ && compilesLeft_ == 0) {
        frameLeavesOut_ = true;
        return false;
    }
    if (hidden_) --compilesLeft_;
    build.drawnIn.insert(state);
    ++drawKindsMade_;
    return true;
}

void Batcher::MakeReady(const DrawState& drawn, const Units& units) {
    for (const std::shared_ptr<Texture>& texture : units) {
        if (texture->format() == Texture::Format::DistanceField) lastField_ = texture;
    }
    const std::shared_ptr<Texture> field = lastField_.lock();
    for (const std::shared_ptr<Texture>& texture : units) {
        // Alone, on every unit, and with the letters of a text over it.
        const bool isField = texture == field;
        for (const std::size_t unitCount :
             {std::size_t{1}, texturesPerBatch, field && !isField ? texturesPerBatch + 1 : 0}) {
            if (unitCount == 0) continue;
            const bool withField = unitCount > texturesPerBatch;
            const std::size_t sampled = std::min(unitCount, texturesPerBatch);
            DrawState state = drawn;
            state.units.assign(sampled, KindOf(*texture));
            if (withField) state.units.back() = KindOf(*field);
            Build& build = BuildFor({material_.shader, static_cast<int>(sampled), drawingMask_});
            if (build.drawnIn.contains(state)) continue;
            if (!MayDraw(build, state)) return;
            for (std::size_t unit = 0; unit < sampled; ++unit) {
                Bind(withField && unit + 1 == sampled ? field : texture, static_cast<int>(unit));
            }
            build.program->Use(worldToClip_, {ordered_ ? 1 : 0, covering_ ? 0.5f : 0});
            SetUniforms(*build.program, static_cast<int>(sampled));
            // A triangle with no area draws nothing, but the renderer compiles what it would
            // draw with.
            const PackedVertex nothing{};
            const std::array<std::uint32_t, 3> indices{};
            glBufferData(GL_ARRAY_BUFFER, sizeof(nothing), &nothing, GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices.data(), GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        }
    }
}

Batcher::Build& Batcher::BuildFor(Program::Variant variant) {
    const auto [entry, isNew] = programs_.try_emplace(variant);
    Build& build = entry->second;
    if (isNew) Guarded([&] { build.program = std::make_unique<Program>(variant); });
    build.lastFrame = frame_;
    if (build.program) return build;
    if (variant.shader.empty()) throw Error("The graphics driver cannot run the plain shader");
    variant.shader.clear();
    return BuildFor(variant);
}

void Batcher::SetUniforms(const Program& program, int firstFreeUnit) {
    for (const Program::Uniform& uniform : program.uniforms()) {
        if (uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, ValueOr(material_.floats, uniform.name, 0.f));
        } else if (uniform.type == GL_FLOAT_VEC4) {
            const Color color = ValueOr(material_.colors, uniform.name, Color::white);
            glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
        } else if (uniform.type == GL_SAMPLER_2D) {
            const auto texture = ValueOr(material_.textures, uniform.name, blank_);
            Bind(texture && texture != target_ ? texture : blank_, firstFreeUnit);
            glUniform1i(uniform.location, firstFreeUnit++);
        }
    }
}

GpuTexture& Batcher::Bind(const std::shared_ptr<Texture>& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Texture::Data& data = texture->data();
    const int halvings = GpuTexture::HalvingsUnseen(data);
    std::shared_ptr<GpuTexture> copy = data.gpu.lock();
    // Drawn larger than before, it needs more detail; drawn smaller, more halvings.
    if (copy && (copy->halvingsLeftOut() > halvings ||
                 copy->mipLevels() < GpuTexture::MipLevelsSeen(data, copy->halvingsLeftOut()))) {
        std::erase_if(residents_, [&](const Resident& resident) { return resident.copy == copy; });
        copy = nullptr;
    }
    if (!copy) {
        copy = MakeCopy(texture, true);
    } else if (!copy->isComplete()) {
        copy->SendSome(std::numeric_limits<std::size_t>::max());
    }
    Resident& resident = *std::ranges::find(residents_, copy, &Resident::copy);
    resident.lastFrame = frame_;
    if (!hidden_) resident.lastSeen = frame_;
    copy->Bind(data);
    return *copy;
}

}  // namespace gl
