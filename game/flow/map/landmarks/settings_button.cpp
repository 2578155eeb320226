#include "game/flow/map/landmarks/settings_button.h"

#include <fmt/format.h>

#include "family/shell/family_manager.h"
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
constexpr float wideScreen = 1.33f;
constexpr Vec2 lockSizeRegular{506, 160}, lockSizeWideScreen{660, 175};
constexpr float fontSizeRegular = 20, fontSizeWideScreen = 24;
constexpr float wordSpaceRegular = 8, wordSpaceWideScreen = 10;
constexpr float rowHeight = 60, rowMargin = 20;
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
        const int index = static_cast<int>(words_.size());
        const auto label = AddLabel(
            row, fmt::format("Gate Word {}", index), Place::Sized(0, rowHeight),
            {.text = word, .color = Theme::teal, .bold = true, .wrap = false, .shrinks = false});
        label->pickable = true;
        label->sceneObject()->Add<Button>()->onClick.Subscribe(
            this, [this, index] { OnClickWordButton(index); });
        words_.push_back(label);
    }
}

void SettingsButton::SetLockSize() {
    const float wideness =
        Math::InverseLerp(1, wideScreen, parentLock->parent()->width() / gateScreen.x);
    parentLock->SetSize(Math::Lerp(lockSizeRegular, lockSizeWideScreen, wideness));
    row->SetSpacing(Math::Lerp(wordSpaceRegular, wordSpaceWideScreen, wideness));
    const float fontSize = Math::Lerp(fontSizeRegular, fontSizeWideScreen, wideness);
    question->SetFontSize(fontSize);

    // A long row is set smaller, to stay on one line.
    float ems = 0;
    for (const auto& word : words_) ems += word->style().font.Advance(word->text()) / 100;
    const float room = parentLock->width() - 2 * rowMargin - row->spacing() * words_.size();
    for (const auto& word : words_) word->SetFontSize(std::min(fontSize, room / ems));
}

void SettingsButton::DrawQuestion() {
    const GateQuestions questions = GateQuestions::Of(LocalizationManager::GetLanguage());
    std::vector<int> askable;
    for (int i = 0; i < std::min(std::ssize(words_), std::ssize(questions.ordinals)); i++) {
        if (!questions.ordinals[i].empty() && i != lastSelectedIndex_) askable.push_back(i);
    }
    correctWordIndex_ = Random::Pick(askable);
    question->SetText(fmt::format(fmt::runtime(questions.instruction),
                                  fmt::format("<b>{}</b>", questions.ordinals[correctWordIndex_])));
}

void SettingsButton::ShowParentLock() {
    const Ref<SceneObject>& panel = parentLock->sceneObject();
    Tween::CompleteAll(panel);
    SetLockSize();
    DrawQuestion();
    parentLockOpen_ = true;
    raycastCatcher->SetActive(true);
    panel->SetActive(true);
    Tween::Scale(panel, 1, animationSeconds).From(0).SetEase(Ease::OutBack);
}

void SettingsButton::HideParentLock() {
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
    if (buttonIndex == correctWordIndex_) MapSupervisor::WhenReady(this, GoToProfileMenu);
}

void AddSettingsButton(const Ref<SceneObject>& canvas, const Ref<SceneObject>& view) {
    const auto button = AddRoundButton(canvas, "Settings", Place::TopLeft({80, 80}, {20, 16}),
                                       {.icon = "ui/icons/settings", .color = Theme::paper});
    const auto settings = button->sceneObject()->Add<SettingsButton>();
    button->onClick.Subscribe(settings, &SettingsButton::ShowParentLock);

    const auto gate =
        MakeCanvas(view->AddChild("Gate"), {.sortingOrder = InterfaceOrder::rewards + 1,
                                            .scaler = {.referenceResolution = gateScreen}});
    settings->raycastCatcher = AddDimmer(gate, "Gate Dimmer")->sceneObject();
    const auto outside = settings->raycastCatcher->Add<Button>();
    outside->feedback = ControlFeedback::None();
    outside->onClick.Subscribe(settings, &SettingsButton::HideParentLock);
    settings->raycastCatcher->SetActive(false);

    const auto panel = AddPanel(gate, "Parent Lock", Place::Center(lockSizeRegular));
    settings->parentLock = panel->uiRect();
    settings->question = AddLabel(panel, "Question", Place::TopStrip(50, {.top = 22}));
    settings->row = AddRow(panel, "Words", Place::BottomStrip(rowHeight, {.bottom = 24}));
    panel->sceneObject()->SetActive(false);
}
