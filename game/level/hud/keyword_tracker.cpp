/*
 * Shows a row of bubbles over a Verozero's head, either its found words or, for a time, its names.
 * Every change goes through ShowBubbles, which throws the old bubbles away and builds new ones in
 * the Verozero's colour. OnLateUpdate then draws the row after the head. A delayed call brings the
 * words back after a name, and entering the goal shrinks the row away.
 */
#include "game/level/hud/keyword_tracker.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/numbers/color_extensions.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/render/camera.h"
#include "platform/text/strings.h"
#include "platform/text/text_layout.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float bubbleHeight = 72;
constexpr float fontSize = 44;
constexpr float sideRoom = 22;
constexpr float rimWidth = 5;
constexpr float rimVibrance = -50;
constexpr float growSeconds = 0.3f;
/// The share of the way to the head that it goes in each frame.
constexpr float following = 0.4f;
/// World units above the head, clear of ears and of the finger's target.
constexpr float lift = 0.95f;
/// Keeps the letters legible over the bubble's rim.
constexpr TextStyle::Outline outline{Theme::paper};

}  // namespace

Ref<KeywordTrackerElement> KeywordTrackerElement::AddTo(const Ref<SceneObject>& row,
                                                        const std::string& text, Color color,
                                                        bool isTemp) {
    // Never narrower than it is high: text 100 wide gives 144, while text 20 wide would give 64
    // and gets 72.
    const float width = glm::max(Font::bold.Advance(text, fontSize) + 2 * sideRoom, bubbleHeight);
    const auto button = AddImageButton(row, text + " (Bubble)", Place::Sized(width, bubbleHeight),
                                       "level/hud/bubble");
    const Color rim = ColorExtensions::AdjustVibrance(color, rimVibrance);
    button->image->SetPreservesAspect(false);
    button->image->SetColor(rim);
    // A name's bubble lets touches through to what lies behind it.
    button->image->pickable = !isTemp;
    AddImage(button, "Tail", Place::At(Anchors::bottom, {26, 18}, {0, -6}),
             {.sprite = "level/hud/tail", .color = rim, .pickable = false});
    AddImage(button, "Face", Place::Fill(Margins::All(rimWidth)),
             {.sprite = "level/hud/bubble", .color = color, .pickable = false})
        ->SetBorderScale(1 - 2 * rimWidth / bubbleHeight);

    const auto label =
        AddLabel(button, "Text", Place::Fill(),
                 {.text = text, .size = fontSize, .bold = true, .wrap = false, .shrinks = false});
    TextStyle style = label->style();
    style.outline = outline;
    label->SetStyle(style);

    const auto element = button->sceneObject()->Add<KeywordTrackerElement>();
    element->text_ = text;
    element->isTemp_ = isTemp;
    button->onClick.Subscribe(element, &KeywordTrackerElement::Read);
    return element;
}

// Font, size and outline have to match those of the label in AddTo, or the glyphs made ready here
// are not the ones it draws.
void KeywordTrackerElement::Prepare(const std::string& text) {
    TextBlock block;
    block.text = text;
    block.style = {.font = Font::bold, .size = fontSize, .wrap = false, .outline = outline};
    block.PrepareGlyphs();
}

// Names the same two sprites as AddTo, so a change of art there belongs here too.
void KeywordTrackerElement::KeepArtReady(const Ref<SceneObject>& parent) {
    const auto bubble =
        AddImage(parent, "Bubble Art", Place::Sized(bubbleHeight, bubbleHeight),
                 {.sprite = "level/hud/bubble", .color = Color::clear, .pickable = false});
    AddImage(bubble, "Tail", Place::At(Anchors::bottom, {26, 18}, {0, -6}),
             {.sprite = "level/hud/tail", .color = Color::clear, .pickable = false});
}

void KeywordTrackerElement::Read() {
    if (isTemp_) return;
    Audio::AudioManager::Play(Audio::AssetBundleSounds::Narrator::Words::Find(text_),
                              Audio::AudioChannels::Narrator);
}

Ref<KeywordTracker> KeywordTracker::AddTo(const Ref<SceneObject>& parent,
                                          const Ref<Verozero>& target) {
    const auto row = AddRow(
        parent, "Keyword Tracker",
        Place::At(Anchors::bottomLeft, {0, bubbleHeight}).Pivoted(Anchors::bottom), {.spacing = 6});
    row->sceneObject()->Add<CanvasGroup>();
    const auto tracker = row->sceneObject()->Add<KeywordTracker>();
    // Has to be set before ShowBubbles, which takes both the colour and the place from the target.
    tracker->targetVerozero_ = target;
    tracker->ShowBubbles(target->GetWordsFound(), false);
    KeywordTrackerElement::Prepare(LabelOf(*target));
    return tracker;
}

std::string KeywordTracker::LabelOf(const Verozero& target) {
    return Strings::Join(target.GetNames(), ",");
}

void KeywordTracker::OnCreate() {
    VerozeroPool::On_VerozeroEnterGoal.Subscribe(this, [this](const Ref<Verozero>& verozero) {
        if (verozero == targetVerozero_) Hide();
    });
}

void KeywordTracker::OnWordFound() {
    // A name still showing gives way to the words at once, and its pending end must not rebuild
    // the bubbles later.
    labelEnd_.Cancel();
    ShowBubbles(targetVerozero_->GetWordsFound(), false);
    // Counts on GetWordsFound listing the newest word last.
    if (!bubbles_.empty()) bubbles_.back()->Read();
}

void KeywordTracker::ShowLabel(const std::string& label, float duration) {
    ShowBubbles({label}, true);
    // Only the latest label's end counts: one of 2 seconds, followed after 1 second by another of
    // 2, brings the words back at 3 seconds and not at 2.
    labelEnd_.Cancel();
    labelEnd_ = CallAfter(this, duration, [this] {
        if (targetVerozero_) ShowBubbles(targetVerozero_->GetWordsFound(), false);
    });
}

void KeywordTracker::ShowBubbles(const std::vector<std::string>& texts, bool isTemp) {
    // An empty row isn't moved by OnLateUpdate, so its place may be long out of date. It jumps to
    // the head here, where it would otherwise glide in from there.
    if (bubbles_.empty()) Get<UiRect>()->SetAnchoredPosition(PlaceOverHead());
    // The list is emptied before the bubbles go, and they go before new ones are added, so the row
    // never holds both sets.
    for (const auto& bubble : std::exchange(bubbles_, {})) bubble->sceneObject()->DestroyNow();

    const Color color = VerozeroHelper::GetColorByVerozeroKey(targetVerozero_->verozeroKey);
    for (const std::string& text : texts) {
        bubbles_.push_back(KeywordTrackerElement::AddTo(sceneObject(), text, color, isTemp));
        Tween::Scale(bubbles_.back()->sceneObject(), 1, growSeconds)
            .From(Vec3(0))
            .SetEase(Ease::OutBack);
    }
}

void KeywordTracker::OnLateUpdate() {
    // The target may be destroyed before its tracker; the row then switches itself off.
    if (!targetVerozero_) return sceneObject()->SetActive(false);
    if (bubbles_.empty()) return;
    const auto group = Get<CanvasGroup>();
    // A faded row must not catch touches, nor one whose Verozero is being dragged beneath it.
    group->blocksTouches = group->alpha() > 0 && !targetVerozero_->dragablePawn->IsBeingDragged();
    const auto rect = Get<UiRect>();
    // Covers 0.4 of the remaining way each frame: from 100 away it is 60 away after one frame and
    // 36 after two.
    rect->SetAnchoredPosition(Math::Lerp(rect->anchoredPosition(), PlaceOverHead(), following));
}

// The viewport runs from 0 to 1, so its share of the parent's size is a place measured from the
// bottom left, where the row is anchored: (0.5, 0.75) in a parent of 1000 by 800 gives (500, 600).
Vec2 KeywordTracker::PlaceOverHead() const {
    const auto camera = Camera::main();
    if (!camera) return {};
    const Vec3 point = targetVerozero_->dragablePawn->head->position() + Vec3(0, lift, 0);
    return Vec2(camera->WorldToViewport(point)) * Get<UiRect>()->parent()->size();
}

void KeywordTracker::Hide() {
    // Scales the row itself, so it doesn't clash with the tweens that grow single bubbles.
    Tween::Scale(sceneObject(), 0, growSeconds).OnComplete([this] {
        sceneObject()->SetActive(false);
    });
}

void KeywordTracker::SetAlpha(float alpha) {
    Get<CanvasGroup>()->SetAlpha(alpha);
}
