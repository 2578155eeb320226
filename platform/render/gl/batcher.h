#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/page_loader.h"
#include "platform/render/gl/program.h"

namespace gl {

class GpuTexture;

/// Gathers meshes into as few draw calls as their order allows, and owns all that the app keeps on
/// the graphics card. A batch holds several textures; only a shader or a mask must end it.
class Batcher final : public DrawList {
public:
    /// A context must be current for as long as it lives.
    Batcher();
    ~Batcher() override;
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// Whether the frame is one of those shown in the window, and whether its hidden batches may
    /// ask for the art that they have yet to load: not behind a cover that shut on what they
    /// draw, which is not seen again.
    void BeginFrame(bool isLive, bool loadsHiddenArt = true);
    /// What the frames of the moment after this do not draw leaves the graphics card, if it can
    /// be loaded again: a new scene has come, and what the old one drew may not be seen again.
    void ForgetWhatGoesUnused();
    /// Null for the window.
    void SetTarget(const std::shared_ptr<Texture>& target);
    void Clear(Color color);
    void BeginView(const Camera* camera, const Mat4& projection);
    void EndView();
    /// The place in the view's order of what is added next. Places only matter once covers are
    /// drawn, and then must not fall.
    void SetPlace(int place);
    /// What is added from here to `EndCovers` is opaque throughout, and will be drawn again at
    /// the same place. It marks where the depth buffer, if the target has one, hides whatever has
    /// an earlier place, and draws nothing. From then on the view is drawn by depth.
    void BeginCovers();
    void EndCovers();
    /// Whether what is added from here on lies behind something that covers the screen, until the
    /// frame ends. A batch of it that draws from art still to be loaded is left out of the frame,
    /// and the art is loaded beside the frames, to be sent once it is there; what is not hidden
    /// waits for its art.
    void SetHidden(bool hidden);
    /// The target texture's pixels, in rows from the top.
    std::vector<std::uint8_t> ReadTarget() const;

    int drawCalls() const { return drawCalls_; }
    /// How many times a build of the shader has drawn in a state and with a kind of texture that
    /// it had not drawn in before, for which a software renderer compiles code.
    int drawKindsMade() const { return drawKindsMade_; }
    /// How many pages of art frames have waited for as they drew them.
    int pagesLoadedByFrames() const { return loader_.takenUnready(); }
    /// Whether the latest frame left out, behind its cover, art that is still being loaded.
    bool leftArtOut() const { return frameLeavesOut_; }
    int shaderBuilds() const {
        return static_cast<int>(std::ranges::count_if(
            programs_, [](const auto& entry) { return entry.second.program != nullptr; }));
    }

    const Camera* camera() const override { return camera_; }
    bool isHidden() const override { return hidden_; }
    bool isLive() const override { return live_; }
    void Add(const Mesh& mesh, const Mat4& toWorld, const std::shared_ptr<Texture>& texture,
             Color tint, const Material* material) override;
    void PushMask(const Mesh& mesh, const Mat4& toWorld,
                  const std::shared_ptr<Texture>& texture) override;
    void PopMask() override;

private:
    struct PackedVertex {
        float position[3];
        float uvAndSpot[4];
        std::uint8_t color[4];  // Premultiplied.
        // The texture unit plus one; whether it is a distance field; the place in the order, in
        // two bytes.
        std::uint8_t source[4];
    };
    struct Mask {
        Mesh mesh;
        Mat4 toWorld;
        std::shared_ptr<Texture> texture;
    };
    struct Resident {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<GpuTexture> copy;
        std::int64_t lastFrame = 0;
        /// The last frame that drew it where it was not hidden.
        std::int64_t lastSeen = -1;
    };
    /// What a software renderer compiles a build's code anew for, besides the build itself: the
    /// kind of the textures on its units, and the state of the target that it draws in.
    struct TextureKind {
        Texture::Format format;
        bool halved, repeatsX, repeatsY, powerOfTwoX, powerOfTwoY;
        auto operator<=>(const TextureKind&) const = default;
    };
    struct DrawState {
        /// Of each unit that the build samples.
        std::vector<TextureKind> units;
        bool ordered, covering, toTarget, stencilled, masked;
        auto operator<=>(const DrawState&) const = default;
    };
    /// The textures on the units that the batch's build samples, in their order.
    using Units = std::vector<std::shared_ptr<Texture>>;
    struct Build {
        std::unique_ptr<Program> program;  ///< Null for a faulty one, which is never tried again.
        std::int64_t lastFrame = 0;
        /// Those that it has drawn in, for which the renderer has its code.
        std::set<DrawState> drawnIn;
    };

    /// Whether a texture is a target that holds nothing since it was cleared to transparent. What
    /// is drawn from it then changes no pixel, unless a shader of its own makes it.
    bool IsBlankTarget(const Texture& texture) const;
    /// The share of the view that the mesh's bounds cover.
    float ViewShare(const Rect& bounds, const Mat4& toWorld) const;
    /// Widens the texture's range of scales by those at which the mesh draws it.
    void MeasureScales(const Mesh& mesh, std::size_t indexCount, const Mat4& toWorld,
                       Texture& texture) const;
    /// Ends the batch if it must. Returns the texture's unit plus one, or 0 for no texture.
    int MakeRoom(const std::shared_ptr<Texture>& texture, float share);
    void Flush();
    /// Whether the batch's art that can be loaded again is there to be sent. Asks for what is not.
    bool IsLoaded();
    /// Whether a texture of the kind may join the batch: a batch holds textures of one kind, and
    /// at most one of another, so that a software renderer compiles little code for them.
    bool Fits(const TextureKind& kind) const;
    /// Puts the batch's textures on the units that its build samples, each kind on units of its
    /// own, and has its vertices name their textures' units.
    Units LayOutUnits();
    void DrawMask(const Mask& mask, GLenum operation, int levelAfter);

    static TextureKind KindOf(const Texture& texture);
    DrawState StateNow(const Units& units) const;
    /// The build for the variant, or the plain one's if its own shader is faulty.
    Build& BuildFor(Program::Variant variant);
    /// Whether the build may draw in the state: whether the renderer has the code for it, or the
    /// frame may still have it compiled, if nobody sees it. Notes it as drawn.
    bool MayDraw(Build& build, const DrawState& state);
    /// Behind a cover, has the renderer compile the code for each kind of texture of the batch
    /// sampled alone and on every unit, so that the batches of it that play brings do not wait for
    /// it.
    void MakeReady(const DrawState& drawn, const Units& units);
    void SetUniforms(const Program& program, int firstFreeUnit);
    GpuTexture& Bind(const std::shared_ptr<Texture>& texture, int unit);
    /// Gives it a copy on the card, loaded there and then or beside the frames.
    std::shared_ptr<GpuTexture> MakeCopy(const std::shared_ptr<Texture>& texture, bool sendAtOnce);
    /// Lets go of the art that can be loaded again and has not been drawn since `frame`.
    void ForgetUndrawnSince(std::int64_t frame);

    GLuint vertexArray_ = 0;
    GLuint buffers_[2] = {};
    std::map<Program::Variant, Build> programs_;
    std::vector<Resident> residents_;
    std::int64_t frame_ = 0;
    /// At the frame `sweepAt_`, what has not been drawn since `keptFrom_` goes.
    std::int64_t keptFrom_ = 0;
    std::optional<std::int64_t> sweepAt_;
    /// Whether the last frame gave up memory, to be handed back: a new scene's sweep, builds of
    /// the shader that went unused, or pages of art put together.
    bool trimDue_ = false;
    /// The latest frame that sent a page of art, if the heap has not been trimmed since.
    std::optional<std::int64_t> pageUntrimmedFrom_;
    std::shared_ptr<Texture> blank_;
    /// The letters' latest, which text may draw over any other kind of texture.
    std::weak_ptr<Texture> lastField_;

    std::shared_ptr<Texture> target_;
    /// Targets cleared to transparent and not drawn into since, such as a camera's that saw
    /// nothing.
    std::vector<std::weak_ptr<Texture>> blankTargets_;
    const Camera* camera_ = nullptr;
    Mat4 worldToClip_{1};
    float viewSharePerArea_ = 0;
    float viewPixels_ = 0;
    std::vector<Mask> masks_;
    int drawCalls_ = 0;
    int drawKindsMade_ = 0;
    std::uint16_t place_ = 0;
    bool ordered_ = false;
    bool covering_ = false;

    // The batch being gathered. The two arrays only grow; the counts say how much is in use.
    std::vector<PackedVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    std::vector<std::shared_ptr<Texture>> textures_;
    /// Of each of those, as they were when it joined.
    std::vector<TextureKind> kinds_;
    Material material_;
    bool holdsLarge_ = false;
    /// What the batch covers, as a share of the view; where meshes overlap, counted for each.
    float share_ = 0;
    bool drawingMask_ = false;
    bool hidden_ = false;
    bool live_ = false;
    bool loadsHiddenArt_ = true;
    /// What this frame may still send of the art loaded beside the frames, while nobody sees it.
    std::size_t bytesUnseen_ = 0;
    /// Whether something covered the screen in this frame, and in the last.
    bool frameHides_ = false, lastFrameHid_ = false;
    bool frameLeavesOut_ = false;
    /// How many more times this frame may have the renderer compile code, while nobody sees it.
    int compilesLeft_ = 0;
    /// Last, so that it stops before what it loads for goes.
    PageLoader loader_;
};

}  // namespace gl
