/*
 * Keeps a row of paddles, one for each Verozero that joined, and raises those whose Verozero has
 * gone out of sight. Events of VerozeroPool lead to UpdateVerozeroStatus, which notes who is out
 * of sight and raises or lowers the paddle. Each paddle is a slot in the row with a button that
 * slides inside it, so the slot's width and the button's height move separately. A tap on a raised
 * paddle makes the pool pick its Verozero.
 */
#include "game/level/hud/verozero_pool_ui.h"

#include <algorithm>

#include "game/foundation/verozero_helper.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_picture.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/widgets/widgets.h"

namespace {
constexpr Vec2 paddleSize{100, 130};
// The paddle's whole height and 10 more, so a lowered one is clear of the row.
constexpr float loweredY = -paddleSize.y - 10;
constexpr float slideSeconds = 0.25f;
constexpr float narrowingSpeed = 300;
}  // namespace

Ref<VerozeroPaddleButton> VerozeroPaddleButton::AddTo(const Ref<SceneObject>& row,
                                                      const Ref<Verozero>& verozero) {
    // Starts without width, so that a lowered paddle leaves no gap in the row.
    const auto slot = AddRect(row, "Paddle", Place::Sized(0, paddleSize.y))->sceneObject();
    const auto button =
        AddImageButton(slot, verozero->sceneObject()->name + " (Paddle)",
                       Place::Center(paddleSize, {0, loweredY}), "level/hud/paddle");
    const auto rim =
        AddImage(button, "Rim", Place::Top({100, 100}),
                 {.sprite = "level/hud/disc",
                  .color = VerozeroHelper::GetColorByVerozeroKey(verozero->verozeroKey)});
    AddImage(rim, "Face", Place::Center({84, 84}),
             {.sprite = "level/hud/disc", .color = Theme::paper});
    VerozeroPicture::AddToCanvas(rim->sceneObject(), verozero->verozeroKey,
                                 Place::Center({80, 80}, {0, 6}));

    const auto paddle = slot->Add<VerozeroPaddleButton>();
    paddle->verozero = verozero;
    paddle->child_ = button->Get<UiRect>();
    button->onClick.Subscribe(paddle, &VerozeroPaddleButton::OnClick);
    return paddle;
}

void VerozeroPaddleButton::Raise() {
    isActive_ = true;
    sceneObject()->SetAsLastSibling();
    SlideTo(0);
}

void VerozeroPaddleButton::Lower() {
    isActive_ = false;
    SlideTo(loweredY);
}

void VerozeroPaddleButton::SlideTo(float y) {
    // A paddle may be raised while it is still going down; two slides would pull it both ways.
    Tween::KillAll(child_->sceneObject());
    Tween::AnchoredMove(child_, {0, y}, slideSeconds);
}

void VerozeroPaddleButton::OnUpdate() {
    const float width =
        isActive_ ? paddleSize.x : Math::MoveTowards(width_, 0, narrowingSpeed * Time::deltaTime());
    // Compares with the width before this frame and stores the new one, so the layout is touched
    // only when it changes.
    if (width == std::exchange(width_, width)) return;
    sceneObject()->GetOrAdd<LayoutElement>()->SetOptions(
        {.preferredWidth = width, .preferredHeight = paddleSize.y});
}

void VerozeroPaddleButton::OnClick() {
    // A paddle on its way down can still be under a finger, but no longer counts.
    if (!isActive_ || !verozero) return;
    const auto pool = VerozeroPool::instance;
    // Comes before the pick, since the caller is the one that was current until this tap.
    if (pool->currentVerozero)
        SFX::CallName(pool->currentVerozero->verozeroKey, verozero->verozeroKey);
    pool->PickVerozero(verozero, true, true);
    SFX::SetIsUnderwater(verozero->dragablePawn->IsUnderWater());
}

Ref<VerozeroPoolUI> VerozeroPoolUI::AddTo(const Ref<SceneObject>& hud) {
    // In the corner, since the middle is where the Verozero in hand is.
    return AddRow(hud, "Paddles", Place::BottomStrip(paddleSize.y),
                  {.padding = Margins::Sides(24), .alignment = Anchors::bottomLeft})
        ->sceneObject()
        ->Add<VerozeroPoolUI>();
}

// It listens also while the HUD is hidden, so that it is right when that shows again.
void VerozeroPoolUI::OnCreate() {
    instance = this;
    const auto lower = [this](const Ref<Verozero>& who) { UpdateVerozeroStatus(who, false); };
    VerozeroPool::On_VerozeroJoin.Subscribe(this, &VerozeroPoolUI::AddVerozero);
    VerozeroPool::On_VerozeroBecameVisible.Subscribe(this, lower);
    VerozeroPool::On_VerozeroEnterGoal.Subscribe(this, lower);
    VerozeroPool::On_VerozeroBecameInvisible.Subscribe(this, [this](const Ref<Verozero>& who) {
        // One that vanishes because it is in the goal must not get its paddle raised.
        UpdateVerozeroStatus(who, !VerozeroPool::instance->IsVerozeroInGoalByKey(who->verozeroKey));
    });
}

void VerozeroPoolUI::AddVerozero(const Ref<Verozero>& verozero) {
    // Joining again adds no second paddle.
    if (!TryFindVerozeroPaddle(verozero))
        verozeroPaddles_.push_back(VerozeroPaddleButton::AddTo(sceneObject(), verozero));
}

Ref<VerozeroPaddleButton> VerozeroPoolUI::TryFindVerozeroPaddle(
    const Ref<Verozero>& verozero) const {
    const auto found = std::ranges::find_if(
        verozeroPaddles_, [&](const auto& paddle) { return paddle->verozero == verozero; });
    return found == verozeroPaddles_.end() ? nullptr : *found;
}

void VerozeroPoolUI::UpdateVerozeroStatus(const Ref<Verozero>& verozero, bool paddleIsVisible) {
    const auto paddle = TryFindVerozeroPaddle(verozero);
    if (!paddle) return;
    // Taking it out first prevents duplicates and puts the latest to leave sight at the end.
    std::erase(outOfSight_, verozero);
    if (paddleIsVisible) outOfSight_.push_back(verozero);
    // While paddles are disabled the list is still kept up, so ShowAllPaddles knows whom to raise.
    paddleIsVisible && !paddlesDisabled_ ? paddle->Raise() : paddle->Lower();
}

void VerozeroPoolUI::HideAllPaddles() {
    if (!instance) return;
    instance->paddlesDisabled_ = true;
    for (const auto& paddle : instance->verozeroPaddles_) paddle->Lower();
}

void VerozeroPoolUI::ShowAllPaddles() {
    paddlesDisabled_ = false;
    // Raise puts each paddle last in the row, so going through the list restores the order in
    // which they left sight. Each one has a paddle, since UpdateVerozeroStatus adds nobody
    // without.
    for (const auto& verozero : outOfSight_) TryFindVerozeroPaddle(verozero)->Raise();
}
