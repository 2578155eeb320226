#pragma once

#include "platform/ui/ui_rect.h"

/// Also the index of that coordinate in a Vec2.
enum LayoutAxis { Across, Down };

/// The room that something asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of what is left when all have their preferred size.
    float flexible = 0;
};

/// A component with content that needs room: a label, an image, a layout group.
class ILayoutSource {
public:
    /// Widths are settled before heights are asked for.
    virtual LayoutSize Measure(LayoutAxis axis) = 0;

protected:
    ~ILayoutSource() = default;
};

/// The base of the components that size their own rectangle or arrange their children. Once
/// disabled, they leave everything where it is.
class LayoutController : public detail::WithUiRect<Component> {
protected:
    void MarkDirty();
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    friend class Layout;

    virtual void Arrange(LayoutAxis axis) = 0;
};

/// Runs layout groups and fitters: by itself before a frame is drawn, where something has changed.
class Layout {
public:
    /// Lays out the object and all below it now, during assembly too.
    static void Rebuild(const Ref<SceneObject>& object);

    /// What the object's components ask for together.
    static LayoutSize Measure(const Ref<SceneObject>& object, LayoutAxis axis);

    /// Says that what the object asks for has changed.
    static void MarkDirty(const Ref<SceneObject>& object);

private:
    friend class Ui;
    friend class UiRect;

    static void NoteResized(const Ref<SceneObject>& object, bool widthChanged);
    static void RebuildDirty();
    static void Arrange(const Ref<SceneObject>& object, LayoutAxis axis);
};
