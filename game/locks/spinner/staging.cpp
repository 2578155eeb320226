/*
 * Stages what surrounds the puzzle, with parts that mostly know each other only through events.
 * The end of the lock's drop is announced to the wheels, the end of the wheels' roll turns the
 * eyes to the keys, and the unlocking both springs the bolt and starts the countdown to closing.
 */
#include "game/locks/spinner/staging.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/config/globals.h"
#include "game/locks/parts/broken_key.h"
#include "game/locks/parts/eye_follow.h"
#include "game/locks/spinner/data.h"
#include "game/locks/spinner/spinner_lock.h"
#include "platform/core/random.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace Tamrion::SpinnerLock {
namespace {

constexpr float slideSeconds = 0.5f;
constexpr float coinScatter = 16;
constexpr float boltRise = 117.1875f;
constexpr float boltSeconds = 1;

}  // namespace

// The resting place must be read before the lock is moved up. In a parent 800 units high it starts
// at a y of 1200. Each enabling plays the drop again, cue included.
void LockAnim::OnEnable() {
    const auto rect = Get<UiRect>();
    const Vec2 rest = rect->anchoredPosition();
    rect->SetAnchoredPosition({rest.x, rect->parent()->height() * 1.5f});
    Tween::AnchoredMove(rect, rest, slideSeconds).SetEase(Ease::OutBack).OnComplete([] {
        Data::onLockAnimationFinished.Raise();
    });
}

void EyeFocus::OnCreate() {
    const auto eye = Get<EyeFollow>();
    eye->focus = combinationFocusPoint;
    Data::onCombinationFinished.Subscribe(this, [this, eye] { eye->focus = keysFocusPoint; });
    Data::onKeysAnimationFinished.Subscribe(this, [eye] { eye->focus = {}; });
}

// The first coin is already there, so a reward of 3 needs two copies, at one and two spacings,
// each up to 16 units to either side. For a reward of 0 the first coin is merely hidden.
void Reward::OnStart() {
    count_ = Globals::spinnerLock().coinReward;
    const auto first = sceneObject()->child(0);
    for (int i = 1; i < count_; i++) {
        const Vec2 scatter{Random::Range(-coinScatter, coinScatter), 0};
        Clone(first, sceneObject())
            ->SetLocalPosition(Vec2(first->localPosition()) + spacing * static_cast<float>(i) +
                               scatter);
    }
    first->SetActive(count_ > 0);
}

// Counts down before it picks: of three coins, child 2 goes first. Working from the end keeps the
// indices of the other coins valid. With no coins left, nothing happens.
void Reward::OnKeyBroken() {
    if (count_ > 0) sceneObject()->child(--count_)->Add<BrokenKey>();
}

void SpeechBubble::OnCreate() {
    sceneObject()->SetLocalScale(0);
    Tween::Sequence(this)
        .Append(Tween::Scale(sceneObject(), 1.f, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(0.25f)
        .Append(Tween::Scale(sceneObject(), 0.f, 0.25f).SetEase(Ease::InBack))
        .OnComplete([this] { sceneObject()->Destroy(); });
}

void Bolt::OnCreate() {
    ::SpinnerLock::onUnlocked.Subscribe(this, &Bolt::Activate);
}

// Relative, so the rise is added to wherever the bolt has been placed.
void Bolt::Activate() {
    Tween::LocalMoveY(sceneObject(), boltRise, boltSeconds).SetRelative().SetEase(Ease::OutBack);
    AudioClipManager::Play(Sounds::UI_Locks_Unlock);
}

// The default wait of 2 s leaves time for the bolt's 1 s rise. Closing has to be a `complete` one,
// since Hide refuses any other once the lock is solved.
void Hider::OnCreate() {
    ::SpinnerLock::onUnlocked.Subscribe(
        this, [this] { CallAfter(this, duration, [] { ::SpinnerLock::Hide(true); }); });
}

}  // namespace Tamrion::SpinnerLock
