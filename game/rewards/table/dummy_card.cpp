/*
 * Builds the small cards of each achievement row and runs them on the table, with nearly all
 * behaviour following from a card's state. StateOf picks that state when the row is built, from
 * the achievement and the ids saved in the profile, and UpdateVisibility turns it into what is
 * seen. A touch hands the card to CardFlip, OnDetailCardOpen records a first turning and saves it,
 * and OnDetailCardClose puts the card back and slams down the next one in a sequential row. Cards
 * subscribe to UICardTable::instance in OnStart, so the table must exist by then.
 */
#include "game/rewards/table/dummy_card.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/cards/card.h"
#include "game/rewards/table/card_flip.h"
#include "game/rewards/table/card_table.h"
#include "game/save/profile.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets/widgets.h"

namespace Tumo::UI::AchievementCards {

namespace {

using State = UIDummyCard::State;

constexpr float maxTilt = 3;
constexpr float hopSeconds = 0.5f, tapSeconds = 0.25f, slamSeconds = 0.5f;
/// Ranges, in UI units towards the viewer.
constexpr Vec2 lowJump{10, 25}, highJump{25, 150};
constexpr float secondsBetweenOpenings = 0.1f;
constexpr float slamDownDelay = 0.25f, slamDownSeconds = 0.125f, slamDownScale = 10;
constexpr float placeAlpha = 0.1f, shadowAlpha = 0.25f;

// One time for all cards, so that two fingers landing on two cards within a tenth of a second open
// just one.
Static<double> lastFlipTime;

float RandomTilt() {
    return Random::Range(-maxTilt, maxTilt);
}

std::vector<std::string>& FlippedIds() {
    return SaveManager::currentProfile()->achievements.flippedCardIDs;
}

// Depends on the state given to the card before it, so a row must be worked out from left to
// right. In a sequential set of one turned card, two earned but unturned ones and one unearned,
// the result is Normal, ReadyToFlip, ReadyToEnter, ShadowOnly.
State StateOf(const Tamrion::Achievements::AchievementObjectBase& achievement, bool isSequential,
              State previous) {
    if (!achievement.IsComplete())
        return isSequential && previous == State::Normal ? State::FaceDown : State::ShadowOnly;
    if (std::ranges::count(FlippedIds(), achievement.id()) > 0) return State::Normal;
    const bool waits = previous == State::ReadyToFlip || previous == State::ReadyToEnter;
    return isSequential && waits ? State::ReadyToEnter : State::ReadyToFlip;
}

}  // namespace

std::vector<Ref<UIDummyCard>> UIDummyCard::AddRow(
    const Ref<SceneObject>& row, const Tamrion::Achievements::AchievementCollection& set) {
    std::vector<Ref<UIDummyCard>> cards;
    // Starting from Normal lets the first card of a sequential row be FaceDown or ReadyToFlip, as
    // if a turned card came before it.
    State previous = State::Normal;
    for (const auto& achievement : set.achievements) {
        // A skipped achievement leaves previous alone, so the sequence closes up over it.
        if (!achievement->isSupported()) continue;
        const auto card = AddTo(row, achievement->id());
        card->achievement = achievement;
        card->state = previous = StateOf(*achievement, set.isSequential, previous);
        if (set.isSequential && !cards.empty()) cards.back()->next = card;
        cards.push_back(card);
    }
    return cards;
}

Ref<UIDummyCard> UIDummyCard::AddTo(const Ref<SceneObject>& row, const std::string& name) {
    const auto root = AddHitArea(row, name, Place::Center(Card::size * scale))->sceneObject();
    const auto card = root->Add<UIDummyCard>();
    card->shadow_ =
        AddImage(root, "Shadow", Place::Fill(),
                 {.sprite = "Acards/paper/shape", .color = Color::black, .pickable = false});
    card->body = AddGroup(root, "Body");
    card->card_ = Card::AddTo(card->body->sceneObject());
    card->card_->sceneObject()->SetLocalScale(scale);
    card->touchIndicator_ = AddUiTapHint(root)->sceneObject();
    card->touchIndicator_->SetActive(false);
    return card;
}

void UIDummyCard::OnStart() {
    card_->Show(*achievement);
    UpdateVisibility();
    UICardTable::instance->onTableTapped.Subscribe(this, &UIDummyCard::OnTableTapped);
    UICardTable::instance->onTableSlammed.Subscribe(this, &UIDummyCard::OnTableSlammed);
    On_DetailCardOpen.Subscribe(this, [this] { touchIndicator_->SetActive(false); });
}

// The shadow copies the body's tilt each frame but not its jump, which makes the card seem to
// lift. With the body gone it lies straight and faint, marking the empty place.
void UIDummyCard::OnLateUpdate() {
    const bool lies = body->sceneObject()->activeSelf();
    shadow_->SetAlpha(lies ? shadowAlpha : placeAlpha);
    shadow_->sceneObject()->SetLocalPosition(lies ? Vec2(3, -5) : Vec2(0));
    shadow_->sceneObject()->SetLocalAngle(lies ? body->sceneObject()->localAngle() : 0);
}

void UIDummyCard::SetShown(bool shown) {
    body->sceneObject()->SetActive(shown);
    Get<HitArea>()->pickable = shown;
}

// Brings the looks in line with state and isPickedUp_, so both must be set before the call. The
// back is shown by turning the card half round, and the tap hint appears only while the profile
// has no turned card at all.
void UIDummyCard::UpdateVisibility() {
    SetShown(!isHidden() && !isPickedUp_);
    card_->sceneObject()->SetLocalEulerAngles({0, state == State::Normal ? 0.f : 180.f, 0});
    body->sceneObject()->SetLocalAngle(RandomTilt());
    upAngle_ = 0;
    touchIndicator_->SetActive(state == State::ReadyToFlip && FlippedIds().empty());
    BeginShaking();
}

// The routine stops first, since it would otherwise start another jump after the tweens are
// killed. Rotation is left as it is.
void UIDummyCard::StopMoving() {
    hopping_.Stop();
    Tween::KillAll(body->sceneObject());
    body->sceneObject()->SetLocalPosition(Vec3(0));
}

// Rises in the first half and falls in the second, towards the viewer being negative z. The x and
// y tilt return to zero while z stays. With an intensity of 2 the card lands within 6 degrees of
// upAngle_, and as hops don't change upAngle_, their tilts never add up.
float UIDummyCard::DoJumpShake(float seconds, Vec3 tiltIntensity, Vec2 height) {
    const auto object = body->sceneObject();
    const float half = seconds / 2;
    const Vec3 tilt =
        tiltIntensity * Vec3{RandomTilt(), RandomTilt(), RandomTilt()} + Vec3(0, 0, upAngle_);
    Tween::KillAll(object);
    Tween::Sequence(object)
        .Append(Tween::LocalRotate(object, tilt, half).SetEase(Ease::OutCirc))
        .Join(Tween::LocalMove(object, Vec3(0, 0, -Random::Range(height.x, height.y)), half)
                  .SetEase(Ease::OutCirc))
        .Append(Tween::LocalRotate(object, Vec3(0, 0, tilt.z), half).SetEase(Ease::InExpo))
        .Join(Tween::LocalMove(object, Vec3(0), half).SetEase(Ease::InCirc));
    return tilt.z;
}

// Stops the old routine before starting another, so a card never hops to two rhythms at once.
void UIDummyCard::BeginShaking(float delay) {
    hopping_.Stop();
    if (state == State::ReadyToFlip) hopping_ = StartRoutine(Hop(delay));
}

Routine UIDummyCard::Hop(float delay) {
    co_await Seconds(delay);
    for (;;) {
        // Counts from the start of the last hop, so the card rests for half a second to a second
        // between hops.
        co_await Seconds(hopSeconds + Random::Range(0.5f, 1.f));
        if (CardFlip::isShowing()) continue;
        DoJumpShake(hopSeconds, Vec3(2), highJump);
        // Cards scrolled out of view hop as well, but only those in view or just beyond its edge
        // are heard.
        const Vec2 seen(Camera::main()->WorldToViewport(sceneObject()->position()));
        if (Rect{Vec2(0), Vec2(1)}.Grown(0.1f).Contains(seen))
            AudioClipManager::Play(Sounds::UI_RewardCards_Hop);
    }
}

void UIDummyCard::OnTableTapped() {
    if (isHidden()) return sceneObject()->SetAsFirstSibling();
    // A jump kills the body's tweens, among them the scaling that SlamDown is waiting for.
    if (isAnimating_) return;
    DoJumpShake(tapSeconds, Vec3(2), lowJump);
    // The delay lets this jump finish before hopping resumes.
    BeginShaking(tapSeconds);
}

void UIDummyCard::OnTableSlammed() {
    if (isHidden() || isAnimating_) return;
    // Cleared first so that the new tilt starts from upright. Each slam then lands within 22.5
    // degrees (3 times 7.5), however many came before.
    upAngle_ = 0;
    upAngle_ = DoJumpShake(slamSeconds, {5, 5, 7.5f}, highJump);
    BeginShaking(slamSeconds);
}

void UIDummyCard::OnPointerDown(const PointerEvent&) {
    if (isAnimating_ || isHidden() || Time::time() - *lastFlipTime <= secondsBetweenOpenings)
        return;
    *lastFlipTime = Time::time();
    CardFlip::instance->Show(this);
}

void UIDummyCard::OnDetailCardOpen() {
    StopMoving();
    isPickedUp_ = true;
    SetShown(false);
    // Only a first turning goes further; looking again at a turned or face-down card changes
    // nothing in the profile.
    if (state != State::ReadyToFlip) return;
    // Must precede the event below, whose listener on the table looks for earned cards that are
    // not Normal and would still count this one as waiting.
    state = State::Normal;
    if (std::ranges::count(FlippedIds(), achievement->id()) == 0)
        FlippedIds().push_back(achievement->id());
    SaveManager::currentProfile()->Save();
    shouldProgressSequence_ = true;
    On_DetailCardOpen.Raise();
}

void UIDummyCard::OnDetailCardClose() {
    isPickedUp_ = false;
    UpdateVisibility();
    // The exchange lets only the close that follows a first turning bring in the next card, not
    // later looks at the same one.
    if (std::exchange(shouldProgressSequence_, false) && next && next->state != State::Normal)
        next->StartRoutine(next->SlamDown());
    // Replaces the tilt that UpdateVisibility has just set, so the card comes back straight and
    // then settles askew.
    body->sceneObject()->SetLocalRotation(Math::noRotation);
    Tween::LocalRotate(body->sceneObject(), RandomTilt(), slamDownSeconds);
}

// Brings in a hidden card: ReadyToEnter becomes ReadyToFlip, and ShadowOnly becomes FaceDown if it
// is not yet earned. Until isAnimating_ is cleared at the end, the card ignores touches and
// knocks.
Routine UIDummyCard::SlamDown() {
    isAnimating_ = true;
    co_await Seconds(slamDownDelay);
    StopMoving();
    state = achievement->IsComplete() ? State::ReadyToFlip : State::FaceDown;
    UpdateVisibility();
    // At ten times its size the card covers its neighbours and other rows, so both it and its row
    // move to the front.
    sceneObject()->SetAsLastSibling();
    sceneObject()->parent()->SetAsLastSibling();
    AudioClipManager::Play(Sounds::UI_RewardCards_SlamDown);
    Tween::Fade(body, 1, slamDownSeconds / 2).From(0.f);
    co_await Tween::Scale(body->sceneObject(), 1, slamDownSeconds)
        .From(slamDownScale)
        .SetEase(Ease::OutBack, 0.5f);
    Tween::ShakeRotation(body->sceneObject(), {0, 0, maxTilt}, 0.25f);
    // Comes after the awaited scaling, so the table shakes as the card lands.
    UICardTable::instance->ShakeCamera(0.5f, 0.5f, 10);
    isAnimating_ = false;
}

}  // namespace Tumo::UI::AchievementCards
