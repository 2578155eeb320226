#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/canvas_contents.h"
#include "platform/ui/ui_rect.h"

class Camera;

/// Draws the graphics on and below its object, parents before children and siblings in order, and
/// lets fingers pick them. While it is disabled, nothing below it is drawn or picked.
///
/// A canvas within another one takes its mode and camera from the outermost, and is drawn in its
/// place in the hierarchy unless it overrides the sorting.
class Canvas final : public detail::WithUiRect<Renderer> {
public:
    static constexpr bool copyable = true;

    enum class Mode {
        Overlay,  ///< Fills the screen, over all cameras. Its world units are screen pixels.
        Camera,   ///< Fills its camera's view, in front of that camera. An overlay without one.
        World,    ///< Lies where its object does, with the size that its rectangle is given.
    };

    explicit Canvas(Mode mode = Mode::Overlay, Ref<Camera> camera = {});

    /// The nearest canvas on or above an object; empty if there is none.
    static Ref<Canvas> Of(const Ref<SceneObject>& object);
    /// The outermost canvas that holds this one, or this one.
    Ref<Canvas> root() const;

    Mode mode() const { return root()->mode_; }
    void SetMode(Mode mode);
    /// The camera that it is seen and touched through: the one that was set, or else the main
    /// one. Empty for an overlay.
    Ref<Camera> camera() const;
    void SetCamera(Ref<Camera> camera);
    /// How far in front of its camera it stands in Camera mode.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    /// Whether a nested canvas is drawn by its own sorting layer and order. It is then free of the
    /// masks above it.
    bool overridesSorting() const { return overridesSorting_; }
    void SetOverridesSorting(bool overrides);

    /// Screen pixels to a UI unit: 1 without a CanvasScaler.
    float scaleFactor() const;

    /// Sizes and places an outermost canvas for the screen and the camera as they are now. That
    /// happens by itself before each frame is drawn.
    void Fit();

    Rect bounds() const override { return uiRect()->worldBounds(); }
    void Draw(DrawList& list) override;
    bool isOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;

private:
    friend class Ui;

    /// Those that have been created, enabled or not.
    static std::vector<Ref<Canvas>>& all();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    void PlaceInWorld(Vec3 position, const Quat& rotation, float scale);

    Mode mode_;
    Ref<Camera> camera_;
    float planeDistance_ = 10;
    bool overridesSorting_ = false;
    detail::CanvasContents contents_;
};
