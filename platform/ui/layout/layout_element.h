#pragma once

#include <optional>

#include "platform/ui/layout/layout.h"

/// Overrides the room that its object asks of a layout group or a ContentFitter.
class LayoutElement final : public Component {
public:
    static constexpr bool copyable = true;

    /// What is left unset is measured from the object's content.
    struct Options {
        std::optional<float> minWidth, minHeight;
        std::optional<float> preferredWidth, preferredHeight;
        std::optional<float> flexibleWidth, flexibleHeight;
        /// The parent's layout group leaves the object alone.
        bool ignoresLayout = false;
    };

    LayoutElement() = default;
    explicit LayoutElement(const Options& options) : options_(options) {}

    /// Whether the object has an enabled element that ignores layout.
    static bool IsIgnored(const Ref<SceneObject>& object);

    const Options& options() const { return options_; }
    void SetOptions(const Options& options);
    float minHeight() const { return options_.minHeight.value_or(0); }
    void SetMinHeight(float height);

    LayoutSize Override(LayoutSize measured, LayoutAxis axis) const;

private:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void MarkDirty();

    Options options_;
};
