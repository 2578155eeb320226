#include "platform/render/graphics.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <stb_image_write.h>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/render/camera.h"
#include "platform/render/gl/batcher.h"
#include "platform/render/gl/context.h"
#include "platform/render/parallax.h"
#include "platform/render/screen.h"
#include "platform/render/sorting_group.h"
#include "platform/render/texture_data.h"
#include "platform/scene/scenes.h"

namespace {

/// How far a turned thing on the overlay may reach out of the screen's plane, in pixels.
constexpr float overlayDepth = 100000;
/// Behind a cover, what lies so far beyond each edge of a camera's view, as a share of it, is
/// drawn too: a scene's first moments may move the view that far, and what they bring into it is
/// then loaded and made ready before anyone sees it.
constexpr float hiddenSightBeyondView = 0.25f;

Static<std::unique_ptr<gl::Batcher>> device;
/// The active scene when the latest frame was drawn.
Static<Ref<LoadedScene>> drawnScene;
/// Whether the art is replaced within the scene.
Static<bool> artReplaced;
/// The overlay order of what hides the next frame drawn to the window.
Static<std::optional<int>> hiddenBehind;
/// How many times the art has been replaced within a scene.
Static<int> artReplacements;
/// What the latest frame drawn to the window and not hidden showed: the active scene then, and
/// the art's replacements by then. A cover that shuts on it hides what is not seen again.
Static<Ref<LoadedScene>> seenScene;
Static<int> seenReplacements;

gl::Batcher& Device() {
    if (!*device) {
        gl::EnsureContext();
        *device = std::make_unique<gl::Batcher>();
    }
    return **device;
}

/// A camera's view lies below the overlay that it is drawn among, if any.
bool IsViewHidden(const Camera& camera, int hiddenBehind) {
    return !camera.overlayOrder || *camera.overlayOrder < hiddenBehind;
}

/// A part of the overlay: the sorting orders from the first up to, but without, the second.
struct Orders {
    int from = std::numeric_limits<int>::min();
    std::optional<int> until;

    bool Has(int order) const { return order >= from && (!until || order < *until); }
};

/// What one camera sees, or what lies on the overlay, in the order in which it is drawn.
class Pass {
public:
    /// What lies below an overlay of the order `hiddenBehind` is not seen.
    Pass(const Camera* camera, Orders orders, std::optional<int> hiddenBehind)
        : camera_(camera), hiddenBehind_(hiddenBehind) {
        const Mat4 view = camera ? camera->view() : Mat4(1);
        const Vec4 ahead(view[0].z, view[1].z, view[2].z, view[3].z);
        // A snapshot: working out bounds may lay things out, and so switch renderers on or off.
        for (const Ref<Renderer>& ref : std::vector(Renderer::all())) {
            Renderer* renderer = ref.Get();
            if (!renderer || renderer->isOverlay() != !camera) continue;
            if (!orders.Has(renderer->sortingOrder)) continue;
            Guarded([&] {
                if (camera && !renderer->IsSeenBy(*camera)) return;
                const Vec4& at = renderer->sceneObject()->localToWorld()[3];
                const float distance = ahead.x * at.x + ahead.y * at.y + ahead.z * at.z + ahead.w;
                const SortingGroup* group = camera ? renderer->sortingGroup().Get() : nullptr;
                members_[group].push_back({renderer, camera ? renderer->sortingLayerValue() : 0,
                                           renderer->sortingOrder, camera ? distance : 0,
                                           renderer->id()});
            });
        }
    }

    void Draw(gl::Batcher& batcher) {
        int places = 0;
        Sort(nullptr, places);
        // What lies among the members of a group is left to them: a group may be a mask.
        bool anyCover = false;
        for (const Item& item : members_[nullptr]) {
            if (!item.renderer->hasCover() || !item.renderer->isActiveAndEnabled()) continue;
            if (!std::exchange(anyCover, true)) batcher.BeginCovers();
            batcher.SetHidden(IsHidden(item));
            batcher.SetPlace(item.place);
            Guarded([&] { item.renderer->DrawCover(batcher); });
        }
        if (anyCover) batcher.EndCovers();
        Draw(batcher, nullptr);
    }

private:
    struct Item {
        Renderer* renderer;  // Its memory lasts until the frame's end.
        int layer;
        int order;
        float distance;
        std::uint64_t id;
        /// In the order of drawing.
        int place = 0;

        bool operator<(const Item& other) const {
            if (layer != other.layer) return layer < other.layer;
            if (order != other.order) return order < other.order;
            if (distance != other.distance) return distance > other.distance;
            return id < other.id;
        }
    };

    /// Sorts a group's members, and numbers them and theirs in the order of drawing.
    void Sort(const Renderer* group, int& places) {
        std::vector<Item>& items = members_[group];
        std::sort(items.data(), items.data() + items.size());
        for (Item& item : items) {
            item.place = places++;
            if (auto* inner = dynamic_cast<SortingGroup*>(item.renderer)) Sort(inner, places);
        }
    }

    void Draw(gl::Batcher& batcher, const Renderer* group) {
        for (const Item& item : members_[group]) {
            if (!item.renderer->isActiveAndEnabled()) continue;
            batcher.SetHidden(IsHidden(item));
            batcher.SetPlace(item.place);
            Guarded([&] { item.renderer->Draw(batcher); });
            if (auto* inner = dynamic_cast<SortingGroup*>(item.renderer)) {
                Draw(batcher, inner);
                inner->Finish(batcher);
            }
        }
    }

    bool IsHidden(const Item& item) const {
        if (!hiddenBehind_) return false;
        return camera_ ? IsViewHidden(*camera_, *hiddenBehind_) : item.order < *hiddenBehind_;
    }

    const Camera* camera_;
    std::optional<int> hiddenBehind_;
    std::unordered_map<const Renderer*, std::vector<Item>> members_;
};

void DrawView(gl::Batcher& batcher, Camera* camera, std::optional<int> hiddenBehind,
              Orders orders = {}) {
    const Vec2 size = Screen::size();
    batcher.BeginView(
        camera, camera ? camera->projection()
                       : glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -overlayDepth, overlayDepth));
    if (camera && hiddenBehind && IsViewHidden(*camera, *hiddenBehind)) {
        camera->sightBeyondView = hiddenSightBeyondView;
    }
    Pass(camera, orders, hiddenBehind).Draw(batcher);
    if (camera) camera->sightBeyondView = 0;
    batcher.EndView();
}

/// Without a texture to stand for the screen it draws to the window.
void DrawFrame(const std::shared_ptr<Texture>& screen) {
    gl::Batcher& batcher = Device();
    if (Scenes::active() != *drawnScene || std::exchange(*artReplaced, false)) {
        *drawnScene = Scenes::active();
        batcher.ForgetWhatGoesUnused();
    }
    // A capture is looked at: it draws everything.
    const std::optional<int> hidden = std::exchange(*hiddenBehind, std::nullopt);
    const std::optional<int> hiddenBehind = screen ? std::nullopt : hidden;
    // Behind a cover that has shut on what was seen, such as the curtain on the way to another
    // scene, what the scene draws for the first time would be loaded only to be let go: the book's
    // page of cards, which a reward had just begun to show, came to some 20 MB beside both
    // scenes' art. What is built behind it once the scene or its art has changed is loaded.
    const bool shutOnWhatWasSeen =
        hiddenBehind && *seenScene == Scenes::active() && *seenReplacements == *artReplacements;
    if (!screen && !hiddenBehind) {
        *seenScene = Scenes::active();
        *seenReplacements = *artReplacements;
    }
    batcher.BeginFrame(!screen, !shutOnWhatWasSeen);
    Parallax::PlaceAll();
    const std::vector<Ref<Camera>> cameras = Camera::all();
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->targetTexture) continue;
        batcher.SetTarget(camera->targetTexture);
        if (camera->backgroundColor) batcher.Clear(*camera->backgroundColor);
        // What a camera draws into a texture is seen where that is drawn.
        DrawView(batcher, camera.Get(), hiddenBehind);
    }

    batcher.SetTarget(screen);
    batcher.Clear(Color::black);
    std::multimap<int, Ref<Camera>> amongOverlays;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || camera->targetTexture) continue;
        if (camera->overlayOrder) {
            amongOverlays.emplace(*camera->overlayOrder, camera);
            continue;
        }
        if (camera->backgroundColor) batcher.Clear(camera->backgroundColor->WithAlpha(1));
        DrawView(batcher, camera.Get(), hiddenBehind);
    }
    Orders rest;
    for (const auto& [order, camera] : amongOverlays) {
        DrawView(batcher, nullptr, hiddenBehind, {std::exchange(rest.from, order), order});
        if (camera) DrawView(batcher, camera.Get(), hiddenBehind);
    }
    DrawView(batcher, nullptr, hiddenBehind, rest);
}

}  // namespace

void Graphics::DrawToWindow() {
    DrawFrame(nullptr);
}
void Graphics::ReplaceArt() {
    *artReplaced = true;
    ++*artReplacements;
}

void Graphics::HideBehind(int overlayOrder) {
    *hiddenBehind = overlayOrder;
}

bool Graphics::leftArtOut() {
    return *device && (*device)->leftArtOut();
}

void Graphics::Release() {
    if (device.exists()) device->reset();
}

std::shared_ptr<Texture> Graphics::Capture() {
    const auto target = Texture::Create(Screen::width(), Screen::height());
    DrawFrame(target);
    const auto picture = Texture::Create(target->width(), target->height());
    picture->data().pixels = Device().ReadTarget();
    return picture;
}

void Graphics::Screenshot(const std::filesystem::path& file) {
    const std::shared_ptr<Texture> picture = Capture();
    if (!stbi_write_png(file.c_str(), picture->width(), picture->height(), 4,
                        picture->data().pixels.data(), 0)) {
        throw Error("Cannot write " + file.string());
    }
}

int Graphics::drawCalls() {
    return *device ? (*device)->drawCalls() : 0;
}

int Graphics::shaderBuilds() {
    return *device ? (*device)->shaderBuilds() : 0;
}

int Graphics::drawKindsMade() {
    return *device ? (*device)->drawKindsMade() : 0;
}

int Graphics::pagesLoadedByFrames() {
    return *device ? (*device)->pagesLoadedByFrames() : 0;
}
