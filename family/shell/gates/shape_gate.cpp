/*
 * Shows a row of coloured shapes and lets the visitor on when the one named in the instruction is
 * tapped. Build puts the page together and fills the pools of colours and shapes, and OnLaunch
 * ties the view's two events to the controller. The view draws a puzzle when it is shown and after
 * each wrong tap. The colour and shape it picks are kept for both the wording and the check of a
 * tap.
 */
#include "family/shell/gates/shape_gate.h"

#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "family/shell/localization/localize_text.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "services/analytics/analytics.h"

namespace {

constexpr int buttonCount = 4;
constexpr float buttonSize = 124;
constexpr float buttonSpacing = 20;
constexpr float wordScale = 1.2f;

}  // namespace

void ParentGateView::ToggleCloseButton(bool active) {
    closeButton->sceneObject()->SetActive(active);
}

Routine ParentGateView::SetVisibleAnimation(bool visible) {
    // Drawn before the animation, so the last visit's puzzle does not fade in. Hiding leaves the
    // puzzle as it is.
    if (visible) DrawPuzzle();
    co_await View::SetVisibleAnimation(visible);
}

void ParentGateView::OnCreate() {
    // Covers the entries that the list holds at this moment; a button added later would not react.
    // Each handler keeps its own copy of the entry.
    for (const ParentGateButton& entry : buttons)
        entry.button->onClick.Subscribe(this, [this, entry] { OnButtonClick(entry); });
    closeButton->onClick.Subscribe(this, [this] { onClose.Raise(); });
    StringTables::onLocaleChanged.Subscribe(this, &ParentGateView::ShowInstruction);
}

void ParentGateView::DrawPuzzle() {
    // Not the shared generator: the game's own draws must not depend on a visit here.
    RandomGenerator random = Random::Fresh();
    random.Shuffle(colors);
    random.Shuffle(shapes);
    // Button i takes entry i of both shuffled pools. With four buttons, colours and shapes nothing
    // repeats, so exactly one button fits the instruction. With three of each, button 3 would look
    // the same as button 0. Neither pool may be empty, because its size is the divisor.
    for (std::size_t i = 0; i < buttons.size(); i++) {
        buttons[i].background->SetColor(colors[i % colors.size()].color);
        buttons[i].shape->SetSprite(shapes[i % shapes.size()].shape);
    }
    // The same index arithmetic as in the loop: target 2 picks the very colour and shape that
    // button 2 has just been given, so the instruction can be met.
    const std::size_t target = random.Index(buttons.size());
    colorChoice_ = colors[target % colors.size()];
    shapeChoice_ = shapes[target % shapes.size()];
    ShowInstruction();
}

// Also runs when the language changes. It only words the current choice anew, and the puzzle stays
// as drawn.
void ParentGateView::ShowInstruction() {
    const auto stressed = [&](const LocalizedString& word) {
        // The size follows the label's own: a text size of 40 gives words of 48.
        return fmt::format("<size={}><b>{}</b></size>",
                           Strings::FromNumber(instruction->style().size * wordScale),
                           Unicode::ToUpper(word.text()));
    };
    instructionLabel.arguments = {stressed(colorChoice_.label), stressed(shapeChoice_.label)};
    instruction->SetText(instructionLabel.text());
}

void ParentGateView::OnButtonClick(const ParentGateButton& tapped) {
    // A tap on a view that is not visible neither passes nor counts as a retry.
    if (!visible()) return;
    // Compares what the button shows and not which button it is, so the check holds after any
    // shuffle. Both shape and colour must match.
    if (tapped.shape->sprite() == shapeChoice_.shape &&
        tapped.background->color() == colorChoice_.color) {
        // Only success resets the count. Closing the gate leaves it, and the next wrong tap counts
        // on from there.
        retries_ = 0;
        return onInstructionAchieved.Raise();
    }
    retries_++;
    if (const auto& family = ZevrinFamilyManager::Instance) {
        family->Analytics->LogEvent("Parental Gate Retry",
                                    {{"retries:", std::to_string(retries_)},
                                     {"requested_shape", shapeChoice_.shape.name()},
                                     {"wrongly_chosen_shape", tapped.shape->sprite().name()}});
    }
    // A new puzzle after each miss, so the buttons cannot simply be tried in turn against one
    // instruction.
    DrawPuzzle();
}

void ParentGateController::Build(Ref<SceneObject> root) {
    using namespace Zevrin::Family::UserDialogSystem;
    BuildDialogCanvas(root);
    const auto page = root->AddChild("ShapeGate");
    const DialogFrame frame(page);
    const auto view = page->Add<ParentGateView>();
    view->invisibleOnStart = true;
    root->Add<ParentGateController>()->screen = view;

    Localized(frame.AddHeading(), "parents_gate_parents_only");
    view->instruction = frame.AddText("Instruction");
    view->instructionLabel = FamilyText("parents_gate_shape_instruction");
    // As many colours here and shapes below as there are buttons. DrawPuzzle relies on this to
    // keep the answer unique.
    view->colors = {{Color::Rgb(0x0072B2), FamilyText("parents_gate_blue")},
                    {Color::Rgb(0x009E73), FamilyText("parents_gate_green")},
                    {Color::Rgb(0xE69F00), FamilyText("parents_gate_orange")},
                    {Color::Rgb(0xCC79A7), FamilyText("parents_gate_pink")}};
    for (const std::string shape : {"circle", "square", "triangle", "star"}) {
        // One name makes both keys: "star" gives the sprite "family/shapes/star" and the text
        // "parents_gate_star".
        view->shapes.push_back(
            {Sprite("family/shapes/" + shape), FamilyText("parents_gate_" + shape)});
    }

    const auto row = AddRow(frame.panel, "Shapes", Place::Wide(), {.spacing = buttonSpacing});
    for (int i = 0; i < buttonCount; i++) {
        // The first shape and the teal only fill the button for now. DrawPuzzle replaces both
        // before the view is shown.
        const auto button = BindButtonAnimation(
            AddRoundButton(row, fmt::format("Shape{}", i), Place::Sized(buttonSize, buttonSize),
                           {.icon = view->shapes.front().shape, .color = Theme::teal}));
        const auto images = button->sceneObject()->GetAllInChildren<Image>();
        view->buttons.push_back({button, images.back(), button->image});
    }
    view->closeButton = frame.AddCloseButton();
}

void ParentGateController::OnLaunch(const LaunchData& data) {
    // Clears what an earlier launch may have left, so that one tap does not run two handlers.
    Detach();
    view()->onInstructionAchieved.Subscribe(this, [this] {
        // Detached before completing, so a further tap cannot complete the screen a second time.
        Detach();
        Complete();
    });
    // Closing does not complete the screen; it leads to the game instead.
    view()->onClose.Subscribe(this, [this] { manager()->GoToGame().Forget(); });
    view()->ToggleCloseButton(As<ParentGateScreenLaunchData>(data).showCloseButton);
}

void ParentGateController::Detach() {
    view()->onInstructionAchieved.Unsubscribe(this);
    view()->onClose.Unsubscribe(this);
}
