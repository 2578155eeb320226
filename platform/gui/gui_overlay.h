#pragma once

#include <memory>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

class Texture;
struct ImGuiContext;

/// Shows immediate-mode controls over the game and its canvases. It reads the first finger and the
/// wheel, and hides neither from the game. Disable it while it has nothing to show.
///
///     sceneObject()->Add<GuiOverlay>()->onGui.Subscribe(this, &Console::OnGui);
class GuiOverlay final : public Renderer {
public:
    /// Once a frame, among the late updates, whether or not the frame is drawn.
    Event<Gui&> onGui;

    GuiOverlay();

    Rect bounds() const override;
    bool isOverlay() const override { return true; }
    void Draw(DrawList& list) override;

private:
    void OnLateUpdate() override;
    void MakeContext();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
    std::shared_ptr<Texture> font_;
};
