#pragma once

#include <concepts>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/line_layout.h"
#include "platform/ui/widgets/theme.h"

// The plain pieces of a screen. Each Add function makes a named last child of its parent, puts it
// in its place, and returns its main component, which can be the next one's parent. Where the
// place gives no width or height, a label, row, column or grid has that of its content.

/// An object to build in, or any component of it.
struct UiParent {
    UiParent(Ref<SceneObject> object) : object(std::move(object)) {}
    template <std::derived_from<Component> T>
    UiParent(const Ref<T>& component) : object(component->sceneObject()) {}

    Ref<SceneObject> object;
};

struct CanvasOptions {
    int sortingOrder = 0;
    /// With one, the canvas stands in front of it. Without, it is an overlay.
    Ref<Camera> camera;
    CanvasScaler::Options scaler;
};

/// Makes the object a screen-filling canvas with a scaler.
Ref<Canvas> MakeCanvas(const Ref<SceneObject>& object, const CanvasOptions& options = {});
/// The same on a new root object.
Ref<Canvas> CreateCanvas(std::string name, const CanvasOptions& options = {});

/// An empty rectangle. In a row or column it asks for the place's size.
Ref<UiRect> AddRect(const UiParent& parent, std::string name, const Place& place = Place::Fill());
/// Places an object that exists already, such as a template's root, as AddRect would.
void SetPlace(const Ref<SceneObject>& object, const Place& place);
Ref<CanvasGroup> AddGroup(const UiParent& parent, std::string name,
                          const Place& place = Place::Fill());
Ref<HitArea> AddHitArea(const UiParent& parent, std::string name,
                        const Place& place = Place::Fill());

struct ImageOptions {
    Sprite sprite;
    Color color;
    bool preservesAspect = false;
    bool pickable = true;
};

/// A place without a size gives it the sprite's own.
Ref<Image> AddImage(const UiParent& parent, std::string name, const Place& place,
                    const ImageOptions& options = {});

struct LabelOptions {
    std::string text;
    float size = Theme::textSize;
    Color color = Theme::ink;
    bool bold = false;
    /// One of the Anchors.
    Vec2 alignment = Anchors::center;
    bool wrap = true;
    /// Goes down to half its size when it does not fit, as a long translation may not.
    bool shrinks = true;
};

Ref<Label> AddLabel(const UiParent& parent, std::string name, const Place& place,
                    const LabelOptions& options = {});

Ref<RowLayout> AddRow(const UiParent& parent, std::string name, const Place& place,
                      const LineOptions& options = {});
Ref<ColumnLayout> AddColumn(const UiParent& parent, std::string name, const Place& place,
                            const LineOptions& options = {});
Ref<GridLayout> AddGrid(const UiParent& parent, std::string name, const Place& place,
                        const GridOptions& options = {});
