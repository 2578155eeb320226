/*
 * Shows the parser's current cue as a label on a translucent box near the bottom of the parent.
 * AddTo builds the box hidden, and UpdateForTime then changes text, visibility and size together,
 * only when the text differs.
 */
#include "family/shell/video/subtitle_displayer.h"

namespace {

/// Fits a screen that stands upright.
constexpr Vec2 textArea{660, 130};
constexpr Vec2 padding{36, 14};
constexpr float bottomMargin = 16;

}  // namespace

Ref<SubtitleDisplayer> SubtitleDisplayer::AddTo(const UiParent& parent) {
    const auto area = AddRect(parent, "Subtitles", Place::Bottom(textArea, bottomMargin));
    const auto displayer = area->sceneObject()->Add<SubtitleDisplayer>();
    displayer->backgroundBox_ = AddImage(
        area, "Box", Place::Center(textArea),
        {.sprite = "ui/widgets/row", .color = Theme::ink.WithAlpha(0.8f), .pickable = false});
    displayer->textField_ = AddLabel(displayer->backgroundBox_, "Text", Place::Center(textArea),
                                     {.color = Theme::paper});
    displayer->backgroundBox_->sceneObject()->SetActive(false);
    return displayer;
}

void SubtitleDisplayer::UpdateForTime(double elapsed) {
    const SubtitleBlock* cue = parser_.GetForTime(elapsed);
    // Between cues the parser gives a blank cue and after the last one null; both become empty
    // text, which hides the box.
    const std::string text = cue ? cue->Text : "";
    if (text == textField_->text()) return;

    textField_->SetText(text);
    backgroundBox_->sceneObject()->SetActive(!text.empty());
    // Padding is the total for both sides: text of 300 by 40 gets a box of 336 by 54.
    backgroundBox_->uiRect()->SetSize(textField_->block().bounds().size() + padding);
}
