/*
 * Runs Dear ImGui on the app's own input and drawing. OnLateUpdate makes the context on first use,
 * feeds in the pointer and the time, and lets onGui's listeners describe their controls; Render
 * then leaves the finished geometry in the context. Draw turns that geometry into meshes for the
 * draw list, all with the one font texture. The library measures y downwards and the app upwards,
 * so both the input and the output are flipped.
 */
#include "platform/gui/gui_overlay.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace {

/// Above the game's canvases.
constexpr int overlayOrder = 32000;
constexpr float fontPixels = 30;
constexpr float scrollbarPixels = 28;
// The library demands a time step above zero, which a paused or very quick frame might not give.
constexpr float shortestFrame = 0.001f;
// Pairs of first and last characters, ended by a zero. The library keeps the pointer until the
// font is built, so this must not be a local.
constexpr ImWchar latinAndPunctuation[] = {0x20, 0x17f, 0x2010, 0x2027, 0};

Color ToColor(ImU32 packed) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return {color.x, color.y, color.z, color.w};
}

}  // namespace

GuiOverlay::GuiOverlay() : context_(nullptr, ImGui::DestroyContext) {
    sortingOrder = overlayOrder;
}

Rect GuiOverlay::bounds() const {
    return {{}, Screen::size()};
}

void GuiOverlay::MakeContext() {
    context_.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(context_.get());
    ImGui::GetStyle().ScrollbarSize = scrollbarPixels;
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name the library does not save window positions to disk.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // A promise that Draw adds VtxOffset to each index. It lets one list hold more vertices than
    // 16-bit indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    const std::filesystem::path file = Resources::assetFolder() / "fonts/Andika-Regular.ttf";
    // The library treats a missing font file as an error. With no font added, it falls back on its
    // built-in one when the pixels are fetched.
    if (std::filesystem::exists(file)) {
        io.Fonts->AddFontFromFileTTF(file.c_str(), fontPixels, nullptr, latinAndPunctuation);
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    font_ = Texture::Create(width, height);
    // Four bytes for each pixel. The size_t comes first so that the whole product is worked out in
    // that type.
    font_->Write(0, 0, width, height, {pixels, std::size_t{4} * width * height});
    // Only after the upload, since `pixels` points into the memory that this frees.
    io.Fonts->ClearTexData();
}

void GuiOverlay::OnLateUpdate() {
    if (!context_) MakeContext();
    ImGui::SetCurrentContext(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    const std::vector<Finger>& fingers = Input::fingers();
    // The first finger, if there is one, takes precedence over the pointer.
    const Vec2 pointer = fingers.empty() ? Input::pointerPosition() : fingers.front().position;
    io.DisplaySize = ImVec2(Screen::width(), Screen::height());
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), shortestFrame);
    // On a screen 1080 high, a pointer at y = 1000 is 80 from the top.
    io.MousePos = {pointer.x, Screen::height() - pointer.y};
    // In its Ended phase a finger still gives the position but no longer the press, so the library
    // sees the release where it happened.
    io.MouseDown[0] = !fingers.empty() && fingers.front().phase != Finger::Phase::Ended;
    io.MouseWheel = Input::scroll().y;

    ImGui::NewFrame();
    // A new one for each frame, so that the numbering of unnamed areas starts again and matches
    // the last frame's.
    Gui gui;
    Guarded([&] { onGui.Raise(gui); });
    ImGui::Render();
}

void GuiOverlay::Draw(DrawList& list) {
    // Drawing may come before the first update, when there is no context yet.
    if (!context_) return;
    ImGui::SetCurrentContext(context_.get());
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;

    // Scales first and then moves: y = 100 becomes -100 and, on a screen 1080 high, 980.
    const Mat4 toScreen = glm::scale(glm::translate(Mat4(1), {0, Screen::height(), 0}), {1, -1, 1});
    Mesh mesh, clip;
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            mesh.Clear();
            // Each index gets a vertex of its own, so the new indices simply count up: a quad with
            // 6 indices over 4 vertices becomes 6 vertices.
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                const ImDrawVert& vertex =
                    source->VtxBuffer[command.VtxOffset + source->IdxBuffer[command.IdxOffset + i]];
                mesh.vertices.push_back({{vertex.pos.x, vertex.pos.y, 0},
                                         {vertex.uv.x, vertex.uv.y},
                                         ToColor(vertex.col)});
                mesh.indices.push_back(i);
            }
            const ImVec4& limits = command.ClipRect;
            const Rect allowed{{limits.x, limits.y}, {limits.z, limits.w}};
            // If the limits grow when the mesh's bounds are included, something sticks out: limits
            // that end at 100 and a mesh that ends at 120 differ. A mesh that fits needs no mask.
            const bool overflows = allowed.Including(mesh.bounds()) != allowed;
            if (overflows) {
                clip.Clear();
                clip.AddQuad(allowed, {});
                list.PushMask(clip, toScreen, nullptr);
            }
            list.Add(mesh, toScreen, font_);
            // Must mirror the push above, or the mask would stay on for the commands that follow.
            if (overflows) list.PopMask();
        }
    }
}
