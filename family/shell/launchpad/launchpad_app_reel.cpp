/*
 * Keeps an endless row of cards going with at most two of them alive. The position, counted in
 * cards, is what everything shares: drags and glides write it, and UpdateCards then moves the
 * strip and creates, promotes or destroys cards to match. A drag cancels a glide, and its end
 * starts a new one unless the reel is already at rest on a card.
 */
#include "family/shell/launchpad/launchpad_app_reel.h"

#include <cmath>

#include "family/shell/launchpad/launchpad_app_element.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

void LaunchpadAppReel::Initalize(FamilyApps apps) {
    if (apps.empty()) throw ArgumentError("The launchpad needs an app");
    // The apps must be stored before Spawn, which reads them. While they are empty, updates and
    // drags do nothing.
    apps_ = std::move(apps);
    for (const LaunchpadAppItem& app : apps_) installed_.push_back(app.isInstalled());
    currentApp_ = Spawn(currentIndex_);
}

float LaunchpadAppReel::Width() const {
    return reel->width() + SPACING;
}

void LaunchpadAppReel::SetButtonAlpha(float alpha) {
    currentApp_->SetAlpha(alpha);
}

void LaunchpadAppReel::OnUpdate() {
    if (apps_.empty()) return;
    // Under the drawer the reel is out of reach, for keys as for fingers.
    if (!drag_ && CanvasGroup::AllowsInteraction(sceneObject())) {
        if (Input::WasPressed(KeyCode::LeftArrow)) Left();
        if (Input::WasPressed(KeyCode::RightArrow)) Right();
    }
    // Before UpdateCards, so that the cards are laid out for this frame's position.
    if (transition_) Glide();
    UpdateCards();
}

void LaunchpadAppReel::Step(int direction) {
    if (!transition_)
        transition_ = {currentIndex_, currentIndex_ + direction, std::abs(CalcOffset())};
}

// Eases out: halfway through the time, 0.5 * 1.5 = 0.75 of the way is done.
void LaunchpadAppReel::Glide() {
    transition_->progress += Time::deltaTime() / TRANSITION_DURATION;
    const float t = Math::Clamp01(transition_->progress);
    position_ = Math::Lerp<float>(transition_->from, transition_->to, t * (2 - t));
    if (t == 1) transition_.reset();
}

void LaunchpadAppReel::UpdateCards() {
    const float offset = CalcOffset();
    // At index 0 and position 0.3 the offset is -0.3, so card 1 is wanted. At rest no neighbour
    // is.
    const int wanted = offset == 0 ? currentIndex_ : currentIndex_ + (offset < 0 ? 1 : -1);
    if (neighbour_ && neighbourIndex_ != wanted)
        std::exchange(neighbour_, {})->sceneObject()->Destroy();
    if (!neighbour_ && wanted != currentIndex_) neighbour_ = Spawn(neighbourIndex_ = wanted);
    // The neighbour has reached the middle and takes over. It exists here, since an offset other
    // than 0 has just made sure of it. A longer jump is caught up by one card a frame.
    if (std::abs(offset) >= 1) {
        currentApp_->sceneObject()->Destroy();
        currentApp_ = std::exchange(neighbour_, {});
        currentIndex_ = neighbourIndex_;
    }

    // In every frame, since the window may change its width.
    reel->SetAnchoredPosition({-Width() * position_, 0});
    currentApp_->Get<UiRect>()->SetAnchoredPosition({Width() * currentIndex_, 0});
    if (neighbour_) neighbour_->Get<UiRect>()->SetAnchoredPosition({Width() * neighbourIndex_, 0});
}

Ref<LaunchpadAppElement> LaunchpadAppReel::Spawn(int index) {
    const auto card = LaunchpadAppElement::Spawn(reel, apps_[Wrapped(index)]);
    card->onLearnMore.Subscribe(this, [this] { onLearnMore.Raise(); });
    // The launch buttons follow whichever card is animating.
    card->onAnimate.Subscribe(this, [this](float alpha) { buttonGroup->SetAlpha(alpha); });
    return card;
}

std::size_t LaunchpadAppReel::Wrapped(int index) const {
    const int count = static_cast<int>(apps_.size());
    // The remainder of a negative index is negative, so the count is added: with 5 apps, -1 gives
    // 4. The count is an int because an unsigned one would spoil negative indexes.
    return (index % count + count) % count;
}

void LaunchpadAppReel::OnBeginDrag(const PointerEvent& event) {
    if (apps_.empty()) return;
    transition_.reset();
    // Starts from the current position, even in the middle of a glide, and measures from where the
    // finger was pressed.
    drag_ = {event.pointerId, position_, event.pressPosition.x, Time::time()};
}

void LaunchpadAppReel::OnDrag(const PointerEvent& event) {
    if (drag_ && drag_->pointerId == event.pointerId)
        position_ = drag_->startPosition - DraggedDistance(event) / Width();
}

void LaunchpadAppReel::OnEndDrag(const PointerEvent& event) {
    if (!drag_ || drag_->pointerId != event.pointerId) return;
    // Must be worked out before the drag is reset, as DraggedDistance reads it.
    const bool isFlick = std::abs(DraggedDistance(event)) > MIN_SWIPE_DISTANCE &&
                         Time::time() - drag_->startTime < SWIPE_DURATION;
    drag_.reset();

    const float offset = CalcOffset();
    if (offset == 0) return;
    const int direction = offset < 0 ? 1 : -1;
    if (isFlick || std::abs(offset) >= 0.5f) return Step(direction);
    // Falls back as the end of a glide from the neighbour: let go at 0.2, it begins at 0.8 and
    // needs only 0.06 seconds.
    transition_ = {currentIndex_ + direction, currentIndex_, 1 - std::abs(offset)};
}

float LaunchpadAppReel::DraggedDistance(const PointerEvent& event) const {
    // From screen pixels to UI units: 540 of 1080 pixels on a viewport 800 wide are 400.
    return (event.position.x - drag_->startX) / Screen::width() * Get<UiRect>()->width();
}
