#pragma once

#include <string>
#include <vector>

#include "family/shell/navigation/screen_controller.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/text/string_tables.h"

class Button;
class Image;
class Label;

/// Coloured shapes, and a written instruction to tap one of them. A wrong tap draws a new puzzle.
class ParentGateView final : public orvo::ViewSystem::View {
public:
    struct ColorChoice {
        Color color;
        LocalizedString label;
    };
    struct ShapeChoice {
        Sprite shape;
        LocalizedString label;
    };
    struct ParentGateButton {
        Ref<Button> button;
        Ref<Image> shape;
        Ref<Image> background;
    };

    Event<> onInstructionAchieved;
    Event<> onClose;

    Ref<Button> closeButton;
    Ref<Label> instruction;
    std::vector<ParentGateButton> buttons;
    std::vector<ColorChoice> colors;
    std::vector<ShapeChoice> shapes;
    /// {0} is the colour, and {1} the shape.
    LocalizedString instructionLabel;

    void ToggleCloseButton(bool active);
    Routine SetVisibleAnimation(bool visible) override;

private:
    void OnCreate() override;

    void DrawPuzzle();
    void ShowInstruction();
    void OnButtonClick(const ParentGateButton& tapped);

    ColorChoice colorChoice_;
    ShapeChoice shapeChoice_;
    /// Wrong taps since the last success.
    int retries_ = 0;
};

struct ParentGateScreenLaunchData final : ScreenLaunchData {
    explicit ParentGateScreenLaunchData(bool showCloseButton) : showCloseButton(showCloseButton) {}

    bool showCloseButton;
};

/// The gate for those who can read, as a screen. It completes when the right shape is tapped;
/// closing it goes back to the game.
class ParentGateController final : public ScreenControllerOf<ParentGateView> {
public:
    static constexpr const char* templatePath = "Screens/ShapeGate";

    static void Build(Ref<SceneObject> root);

private:
    void OnLaunch(const LaunchData& data) override;
    void Detach();
};
