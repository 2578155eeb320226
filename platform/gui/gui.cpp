/*
 * Wraps Dear ImGui in controls that take the app's own types. Text draws straight onto the
 * background; Window, Area and ScrollView open a container, run the caller's content in it and
 * close it again, and the other controls go into whichever container is open. All of it has to run
 * between the library's NewFrame and Render, with its context current.
 */
#include "platform/gui/gui.h"

#include <imgui.h>

#include "platform/core/log.h"

namespace {

ImVec2 ToGui(Vec2 point) {
    return {point.x, point.y};
}
ImU32 ToGui(Color color) {
    return ImGui::GetColorU32(ImVec4(color.r, color.g, color.b, color.a));
}

void Explain(const std::string& tooltip) {
    // Asks about the last item, so this must directly follow its control. The "%s" keeps percent
    // signs in a tooltip from being read as a format.
    if (!tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tooltip.c_str());
}

void Place(const Rect& rect) {
    // These apply to the next Begin, so nothing else may open a window in between.
    ImGui::SetNextWindowPos(ToGui(rect.min));
    ImGui::SetNextWindowSize(ToGui(rect.size()));
}

}  // namespace

void Gui::Text(const Rect& rect, std::string_view text, const GuiTextStyle& style) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list.AddRectFilled(ToGui(rect.min), ToGui(rect.max), ToGui(style.background));
    if (text.empty()) return;
    // A null font means the current one, and the last argument is the width at which lines wrap.
    list.AddText(nullptr, style.fontSize, ToGui(rect.min), ToGui(style.color), text.data(),
                 text.data() + text.size(), rect.width());
}

void Gui::Window(const std::string& title, Rect& rect, const Content& content) {
    // The library has moved the window already if it is being dragged.
    if (!ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0)) Place(rect);
    // Holds during a drag too, when the position is left to the library.
    ImGui::SetNextWindowSize(ToGui(rect.size()));
    // The title is also the window's identity, which may not be empty. Two windows with one title
    // in a frame would share their content.
    if (ImGui::Begin(title.empty() ? " " : title.c_str(), nullptr,
                     ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse)) {
        Guarded(content);
    }
    // Read before End, while this window is still the current one. Only the position is taken
    // over; the size remains the caller's.
    rect = Rect::FromCorner({ImGui::GetWindowPos().x, ImGui::GetWindowPos().y}, rect.size());
    ImGui::End();
}

void Gui::Area(const Rect& rect, const Content& content) {
    Place(rect);
    const int flags =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    // The number serves as the name, so an area keeps its scroll position as long as as many
    // unnamed ones come before it in each frame. End is due even if Begin returns false.
    if (ImGui::Begin(std::to_string(++unnamed_).c_str(), nullptr, flags)) Guarded(content);
    ImGui::End();
}

void Gui::ScrollView(int rowsBelow, const Content& content) {
    // Zero means all the width that is left, and a negative height leaves that much free at the
    // bottom: 2 rows of 40 pixels give -80. With no rows it takes all the height.
    const ImVec2 size(0, -rowsBelow * ImGui::GetFrameHeightWithSpacing());
    if (ImGui::BeginChild(std::to_string(++unnamed_).c_str(), size)) Guarded(content);
    ImGui::EndChild();
}

void Gui::Label(std::string_view text, const GuiTextStyle& style) {
    if (text.empty()) return ImGui::NewLine();
    // The scale is relative to the font's size: 22 on a font of 30 pixels is about 0.73. It has to
    // go back to 1 below, or it would change later controls and the next label's sum.
    ImGui::SetWindowFontScale(style.fontSize / ImGui::GetFontSize());
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(style.color));
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1);
}

bool Gui::Button(const std::string& label, const std::string& tooltip) {
    const bool clicked = ImGui::Button(label.c_str());
    Explain(tooltip);
    return clicked;
}

void Gui::Toggle(const std::string& label, bool& value, const std::string& tooltip) {
    ImGui::Checkbox(label.c_str(), &value);
    Explain(tooltip);
}

void Gui::SameRow() {
    ImGui::SameLine();
}
