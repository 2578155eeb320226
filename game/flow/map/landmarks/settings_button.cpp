/*
 * Puts a word puzzle between the map and the family's profile menu. OnStart makes one label for
 * each gate word of the language, and opening the gate lays these same labels out anew for the
 * current screen and then draws a question. A tap on a word closes the gate whether it is right or
 * wrong, and the right one goes on to the menu. The index in words_ ties it together: the click
 * handlers, the ordinals and the two remembered indices count by it.
 */
#include "game/flow/map/landmarks/settings_button.h"

#include <fmt/format.h>

#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "game/content/localization/localization_manager.h"
#include "game/flow/interface/shared_interface.h"
#include "game/flow/levels/language_data.h"
#include "game/flow/map/landmarks/gate_questions.h"
#include "game/flow/map/map_supervisor.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/widgets.h"

namespace {

/// The gate's canvas is this large on a screen that is not wide.
constexpr Vec2 gateScreen{800, 450};
// Times the gate's reference width: the larger sizes are fully reached at a canvas width of 800 *
// 1.33 = 1064.
constexpr float wideScreen = 1.33f;
constexpr Vec2 lockSizeRegular{506, 160}, lockSizeWideScreen{660, 175};
constexpr float fontSizeRegular = 20, fontSizeWideScreen = 24;
constexpr float wordSpaceRegular = 8, wordSpaceWideScreen = 10;
constexpr float rowMargin = 20;
/// A word is a target for a finger: with the panel's other texts, at least a tenth of the screen
/// high, and padded beyond its letters.
constexpr float wordScale = 1.3f, wordHeight = 60, wordPadding = 0.35f, lineSpacing = 0;
// The words begin at 22 + 50 + 8 = 80 below the panel's top. SetLockSize adds up the panel's
// height from this same value, so the two stay in agreement.
constexpr float questionTop = 22, questionHeight = 50, wordsTop = questionTop + questionHeight + 8;
constexpr float wordsBottom = 22;
constexpr float animationSeconds = 0.3f;

void GoToProfileMenu() {
    const auto family = ZevrinFamilyManager::Instance;
    if (!family) return Log::Warning("There is no family to go to");
    family->GoToProfileMenu();
}

}  // namespace

void SettingsButton::OnStart() {
    for (const std::string& word :
         MapLanguageData::Of(LocalizationManager::GetLanguage()).gateWords) {
        // Taken before the label is appended, this is the label's place in words_. The click
        // handler captures it by value, as the local is gone when the tap comes.
        const int index = static_cast<int>(words_.size());
        const auto label = AddLabel(
            lines, fmt::format("Gate Word {}", index), Place::Sized(0, wordHeight),
            {.text = word, .color = Theme::teal, .bold = true, .wrap = false, .shrinks = false});
        label->pickable = true;
        label->sceneObject()->Add<Button>()->onClick.Subscribe(
            this, [this, index] { OnClickWordButton(index); });
        words_.push_back(label);
    }
}

// Measures the canvas at every opening, so the gate suits the width that the screen has now. At a
// width of 932 the wideness is (1.165 - 1) / 0.33 = 0.5, which gives a panel of 583 by 167.5 and a
// font of 22.
void SettingsButton::SetLockSize() {
    const float wideness =
        Math::InverseLerp(1, wideScreen, parentLock->parent()->width() / gateScreen.x);
    const Vec2 size = Math::Lerp(lockSizeRegular, lockSizeWideScreen, wideness);
    const float fontSize = Math::Lerp(fontSizeRegular, fontSizeWideScreen, wideness);
    question->SetFontSize(fontSize);

    // A long sentence wraps instead of shrinking.
    const int rows = FlowWords(size.x - 2 * rowMargin, fontSize * wordScale,
                               Math::Lerp(wordSpaceRegular, wordSpaceWideScreen, wideness));
    const float wordsHeight = static_cast<float>(rows) * wordHeight +
                              static_cast<float>(std::max(rows - 1, 0)) * lineSpacing;
    // The panel grows when the rows need more than its usual height. At the regular size two rows
    // take 80 + 120 + 22 = 222, more than 160; at the wide size one row takes 162, and 175 stays.
    parentLock->SetSize({size.x, std::max(size.y, wordsTop + wordsHeight + wordsBottom)});
}

int SettingsButton::FlowWords(float width, float fontSize, float spacing) {
    using enum SceneObject::Keep;
    // The words hang in the rows of the last layout, so they move out before those rows are
    // destroyed, or they would go with them.
    for (const auto& word : words_) word->sceneObject()->SetParent(lines->sceneObject(), LocalPose);
    // Loops over a copy, because destroying a row changes the list of children. What has no Label
    // is an old row; the words, just moved here, have one and stay.
    for (const auto& row : std::vector(lines->sceneObject()->children())) {
        if (!row->Get<Label>()) row->DestroyNow();
    }
    Ref<RowLayout> row;
    float used = 0;
    int rows = 0;
    for (const auto& word : words_) {
        word->SetFontSize(fontSize);
        const float wordWidth =
            word->style().font.Advance(word->text(), fontSize) + 2 * wordPadding * fontSize;
        // A word that is wider than the panel still gets a row to itself, as it is placed after
        // the break without another test.
        if (!row || used + spacing + wordWidth > width) {
            row = AddRow(lines, fmt::format("Row {}", rows++), Place::Sized(width, wordHeight),
                         {.spacing = spacing});
            // Cancels the spacing that the next line adds, since the first word of a row has none
            // before it. With a width of 466, a spacing of 8 and words of 150, used goes 150, 308,
            // 466: three words fit exactly, and the fourth starts a new row.
            used = -spacing;
        }
        used += spacing + wordWidth;
        word->sceneObject()->SetParent(row->sceneObject(), LocalPose);
        SetPlace(word->sceneObject(), Place::Sized(wordWidth, wordHeight));
    }
    return rows;
}

// Chooses among the words that have an ordinal in this language, leaving out the one tapped last,
// right or wrong, so tapping the same spot again cannot pass. Before the first tap
// lastSelectedIndex_ is -1 and excludes nothing. As one word may drop out, the language has to
// offer at least two with an ordinal.
void SettingsButton::DrawQuestion() {
    const GateQuestions questions = GateQuestions::Of(LocalizationManager::GetLanguage());
    std::vector<int> askable;
    for (int i = 0; i < std::min(std::ssize(words_), std::ssize(questions.ordinals)); i++) {
        if (!questions.ordinals[i].empty() && i != lastSelectedIndex_) askable.push_back(i);
    }
    correctWordIndex_ = Random::Pick(askable);
    // The instruction comes from the language's data, so its format cannot be checked at compile
    // time, which is why it needs fmt::runtime. It is given one argument, the ordinal in bold.
    question->SetText(fmt::format(fmt::runtime(questions.instruction),
                                  fmt::format("<b>{}</b>", questions.ordinals[correctWordIndex_])));
}

void SettingsButton::ShowParentLock() {
    const Ref<SceneObject>& panel = parentLock->sceneObject();
    // A closing animation may still run, and its end switches the panel off. It is finished here,
    // before the panel is made active, or it would hide the gate that has just opened.
    Tween::CompleteAll(panel);
    SetLockSize();
    DrawQuestion();
    parentLockOpen_ = true;
    raycastCatcher->SetActive(true);
    panel->SetActive(true);
    Tween::Scale(panel, 1, animationSeconds).From(0).SetEase(Ease::OutBack);
}

void SettingsButton::HideParentLock() {
    // The flag falls at once, while the panel stays visible for the 0.3 seconds that it shrinks.
    // Taps on words in that time are dropped by OnClickWordButton.
    parentLockOpen_ = false;
    raycastCatcher->SetActive(false);
    const Ref<SceneObject> panel = parentLock->sceneObject();
    Tween::CompleteAll(panel);
    Tween::Scale(panel, 0, animationSeconds).SetEase(Ease::InQuad).OnComplete([panel] {
        panel->SetActive(false);
    });
}

void SettingsButton::OnClickWordButton(int buttonIndex) {
    if (!parentLockOpen_) return;
    lastSelectedIndex_ = buttonIndex;
    HideParentLock();
    // Closing leaves correctWordIndex_ as it was; a new one is drawn at the next opening.
    if (buttonIndex == correctWordIndex_) MapSupervisor::WhenReady(this, GoToProfileMenu);
}

void AddSettingsButton(const Ref<SceneObject>& canvas, const Ref<SceneObject>& view) {
    const auto button =
        BindButtonAnimation(AddRoundButton(canvas, "Settings", Place::TopLeft({80, 80}, {20, 16}),
                                           {.icon = "ui/icons/settings", .color = Theme::paper}));
    const auto settings = button->sceneObject()->Add<SettingsButton>();
    button->onClick.Subscribe(settings, &SettingsButton::ShowParentLock);

    const auto gate =
        MakeCanvas(view->AddChild("Gate"), {.sortingOrder = InterfaceOrder::rewards + 1,
                                            .scaler = {.referenceResolution = gateScreen}});
    settings->raycastCatcher = AddDimmer(gate, "Gate Dimmer")->sceneObject();
    const auto outside = settings->raycastCatcher->Add<Button>();
    outside->feedback = ControlFeedback::None();
    // The dimmer is also the way out: a tap beside the panel closes the gate without an answer,
    // and so lastSelectedIndex_ keeps its value.
    outside->onClick.Subscribe(settings, &SettingsButton::HideParentLock);
    settings->raycastCatcher->SetActive(false);

    const auto panel = AddPanel(gate, "Parent Lock", Place::Center(lockSizeRegular));
    settings->parentLock = panel->uiRect();
    settings->question =
        AddLabel(panel, "Question", Place::TopStrip(questionHeight, {.top = questionTop}));
    settings->lines =
        AddColumn(panel, "Words", Place::Fill({.top = wordsTop, .bottom = wordsBottom}),
                  {.spacing = lineSpacing, .alignment = Anchors::top});
    // The panel and the dimmer both start inactive, and ShowParentLock and HideParentLock switch
    // them from then on.
    panel->sceneObject()->SetActive(false);
}
