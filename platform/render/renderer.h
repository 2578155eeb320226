#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

class Camera;
class DrawList;
class SortingGroup;

/// The base of everything that is drawn. A camera draws the enabled renderers on its layers by
/// sorting layer, then sorting order, then from far to near, then in order of creation.
class Renderer : public Behaviour {
public:
    /// Names the sorting layers from back to front. "Default" must be among them.
    static void SetSortingLayers(std::vector<std::string> names);

    /// The enabled ones, in no order.
    static const std::vector<Ref<Renderer>>& all();

    int sortingOrder = 0;

    const std::string& sortingLayer() const { return sortingLayer_; }
    /// Throws ArgumentError for a name that is no sorting layer.
    void SetSortingLayer(std::string_view name);
    /// The layer's place relative to "Default".
    int sortingLayerValue() const { return sortingLayerValue_; }

    /// The nearest enabled group that it sorts within, if any.
    const Ref<SortingGroup>& sortingGroup();

    /// What it covers in the world's xy plane.
    virtual Rect bounds() const = 0;
    virtual void Draw(DrawList& list) = 0;
    /// Whether, just now, a part of what Draw adds is opaque throughout, with nothing of a shader.
    virtual bool hasCover() const { return false; }
    /// Adds that part again, exactly as Draw adds it, before anything is drawn. What it hides of
    /// the renderers drawn before it then costs next to nothing.
    virtual void DrawCover(DrawList&) {}

    /// Whether it is drawn over all cameras instead of by them: in screen pixels, and by its
    /// sorting order alone.
    virtual bool isOverlay() const { return false; }
    /// By default: whether the camera has its layer and can see its bounds.
    virtual bool IsSeenBy(const Camera& camera) const;

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Makes every renderer look for its group again.
    static void ForgetGroups();

private:
    std::string sortingLayer_ = "Default";
    int sortingLayerValue_ = 0;
    std::size_t place_ = 0;  // In all().
    Ref<SortingGroup> group_;
    int groupVersion_ = -1;
};
