/*
 * Runs the life of a half word, from growing in, through dragging and sticking, to forming the
 * word or flying apart. Merge() links two bubbles, but only the one it is called on gets the
 * joint, and that one's OnUpdate() carries the pair on through HandleMerged() to UnMerge(). There
 * the attempt is counted, and either FormWord() replaces both with a word or Separate() frees
 * them. The child's results in the current profile decide who counts as a beginner and record each
 * try.
 */
#include "game/obstacles/bubbles/bubble_object.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/event_helper.h"
#include "game/level/builder/level_container.h"
#include "game/level/words/word.h"
#include "game/obstacles/bubbles/bubble_input_handler.h"
#include "game/obstacles/bubbles/bubble_spawner.h"
#include "game/obstacles/coin_prize.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/report/report_manager.h"
#include "game/save/save_manager.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/soft_body.h"
#include "platform/physics/soft_body_renderer.h"
#include "platform/render/particles/particle_system.h"
#include "platform/text/unicode.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween.h"

namespace Narrator = Audio::AssetBundleSounds::Narrator;

namespace {

constexpr float widthPerLetter = 1.5f;
constexpr float secondsUntilGrowth = 2.5f;
constexpr float growSeconds = 1;
constexpr Ease growEase = Ease::OutElastic;
/// How far under the top limit it is turned back, and how fast.
constexpr float headroom = 2;
constexpr float returnSpeed = 1;

constexpr int solvedResultsOfBeginner = 3;
constexpr float secondsUntilSparkles = 2;
constexpr float secondsWithoutSparkles = 2.5f;
constexpr float nudgeForce = 30;

constexpr float stuckSeconds = 0.5f;
/// Of what is left of the way to its place beside the other, in each frame.
constexpr float snapShare = 0.1f;
constexpr float separatingForce = 1000;
constexpr float noMergeSeconds = 3;
constexpr float blinkPeriod = 0.3f;
constexpr float blinkGap = 0.1f;
constexpr float readingPause = 0.5f;
constexpr float readingSecondsPerLetter = 0.2f;

float LettersIn(const std::string& text) {
    return static_cast<float>(Unicode::Length(text));
}

// Takes a null clip, so a lookup that finds no recording just stays silent.
void Say(const Ref<AudioClip>& clip) {
    if (clip) Audio::AudioManager::Play(clip, Audio::AudioChannels::Narrator);
}

/// A lone letter is said as its sound, even if it is a word too.
void SayHalf(const std::string& half) {
    Say(LettersIn(half) == 1 ? Narrator::Letters::TryFind(half) : Narrator::Words::Find(half));
}

std::vector<std::shared_ptr<BubbleResult>>& Results() {
    return SaveManager::currentProfile()->curriculum.bubbleResults;
}

// The list holds pointers, so the returned reference stays valid when the list grows.
BubbleResult& AddResult(const BubbleWord& word) {
    return *Results().emplace_back(std::make_shared<BubbleResult>(word.coded, ""));
}

// Takes the first record with the word's id if there are several, and adds one if there is none.
BubbleResult& ResultOf(const BubbleWord& word) {
    const auto found = std::ranges::find(Results(), word.coded, &BubbleResult::id);
    return found == Results().end() ? AddResult(word) : **found;
}

}  // namespace

int BubbleObject::NumberOfSolvedResults() {
    return static_cast<int>(std::ranges::count(Results(), true, &BubbleResult::solved));
}

// Samples the easing at 999 points between start and end. It starts from 1, so the result is never
// less than the size at rest.
float BubbleObject::LargestGrowth() {
    constexpr int steps = 1000;
    float largest = 1;
    for (int step = 1; step < steps; ++step)
        largest = std::max(largest, Eased(growEase, static_cast<float>(step) / steps));
    return largest;
}

void BubbleObject::OnCreate() {
    QuickSuspendBase::OnCreate();
    On_BubbleSpawn.Raise(this);
    // Fixed when the bubble is made: a word solved later does not change the help that this bubble
    // gives.
    autoMerge_ = NumberOfSolvedResults() < solvedResultsOfBeginner;
    touchIndicator->sceneObject()->SetActive(false);
    CallAfter(this, secondsUntilSparkles,
              [this] { touchIndicator->sceneObject()->SetActive(autoMerge_); });
}

void BubbleObject::Initialize(const Ref<BubbleSpawner>& spawner, const BubbleWord& word,
                              bool left) {
    bubbleSpawner_ = spawner;
    bubbleWord_ = word;
    // Must come before the width, which is measured from the text shown. Two letters give 2 * 1.5
    // + 2 = 5. The touch collider is as wide as the word collider but taller, 4 against 2.5.
    textObject->SetText(left ? word.left : word.right);
    const float width = LettersIn(text()) * widthPerLetter + 2;
    wordCollider->SetSize({width, 2.5f});
    touchCollider->SetSize({width, 4});
    // OnStart() grows it from here to 1.
    sceneObject()->SetLocalScale(0);
}

const std::string& BubbleObject::text() const {
    return textObject->text();
}

Ref<Body> BubbleObject::body() const {
    return jelly->centralBody();
}

void BubbleObject::OnStart() {
    jellyBubbleRenderer->material.floats["_TimeOffset"] = Random::Range(0.f, 100.f);
    // Until the delay is over and Show() runs, hidden_ keeps the bubble from being drawn and from
    // sticking to another.
    Tween::Scale(sceneObject(), 1, growSeconds)
        .SetEase(growEase)
        .SetDelay(secondsUntilGrowth)
        .OnStart([this] { Show(); });
}

void BubbleObject::Show() {
    hidden_ = false;
    AddResult(bubbleWord_);
    SplashEffect();
    AudioClipManager::Play(Sounds::Game_Bubbles_Seperate);
}

void BubbleObject::OnUpdate() {
    // While suspended, the cooldown, the blinking and the time a pair sticks all stand still.
    if (isSuspended()) return;
    touchHelperCooldown_ -= Time::deltaTime();
    touchIndicator->settings.emitting = touchHelperCooldown_ <= 0 && !hidden_;
    noMergeTimer_ -= Time::deltaTime();
    // While the timer runs, the bubble is off for 0.1 of every 0.3 seconds. At 2.95 the remainder
    // is 0.25 and it shows; at 2.75 it is 0.05 and it does not.
    jellyBubbleRenderer->SetEnabled(
        !hidden_ && (noMergeTimer_ <= 0 || Math::Repeat(noMergeTimer_, blinkPeriod) > blinkGap));
    // Only one of a stuck pair has the joint, so the pair is handled once in each frame.
    if (joint_) HandleMerged();
}

void BubbleObject::OnLateUpdate() {
    const auto camera = CameraController::current();
    if (!camera || !body()) return;
    const auto& [left, right, bottom, top] = camera->limits;
    const Vec2 position = sceneObject()->position2D();
    Vec2 velocity = body()->velocity();
    // Changes the velocity only if it does not already lead back fast enough. With the top at 10,
    // a bubble at 9 that rises at 3 is set to -1, while one that falls at 4 keeps its speed. A
    // side without a limit is left open.
    if (top && position.y > *top - headroom) velocity.y = glm::min(velocity.y, -returnSpeed);
    if (bottom && position.y < *bottom) velocity.y = glm::max(velocity.y, returnSpeed);
    if (left && position.x < *left) velocity.x = glm::max(velocity.x, returnSpeed);
    if (right && position.x > *right) velocity.x = glm::min(velocity.x, -returnSpeed);
    if (velocity != body()->velocity()) body()->SetVelocity(velocity);
}

void BubbleObject::TouchStart() {
    SayHalf(text());
    AudioClipManager::Play(Sounds::Game_Bubbles_Tap);
    Punch(0.2f, 0.25f);
    touchHelperCooldown_ = secondsWithoutSparkles;
}

void BubbleObject::MoveTowards(Vec2 point) {
    // The speed grows with the distance, so the bubble slows down as it nears the finger.
    body()->SetVelocity((point - sceneObject()->position2D()) * bubbleSpawner_->moveSpeed);
}

void BubbleObject::TouchEnd() {
    const auto& partner = wantLeftNeighbour ? wantLeftNeighbour : wantRightNeighbour;
    // A negative force turns the push into a pull, towards the left neighbour if it has one and
    // otherwise the right.
    if (autoMerge_ && partner) PushApart(*partner, -nudgeForce);
}

void BubbleObject::Punch(float amount, float seconds) const {
    // Finishes a running tween first, so that the punch starts from a settled scale and returns to
    // it.
    Tween::CompleteAll(sceneObject());
    Tween::PunchScale(sceneObject(), Vec3(amount), seconds, {.vibrato = 1});
}

void BubbleObject::PushApart(const BubbleObject& other, float force) const {
    // Points from this bubble to the other. Both get the same force in opposite directions.
    const Vec2 away =
        Math::Normalized(other.sceneObject()->position2D() - sceneObject()->position2D());
    other.jelly->AddForce(away * force);
    jelly->AddForce(-away * force);
}

void BubbleObject::SplashEffect() const {
    bubbleSpawner_->bubbleBurstParticleTemplate.Instantiate(
        Vec3(sceneObject()->position2D() - Vec2(0, 0.25f), 0));
}

bool BubbleObject::CanStickTo(const BubbleObject& other) const {
    // Both must be free, so no third bubble can join a stuck pair.
    return isFree() && other.isFree() &&
           wordCollider->bounds().Overlaps(other.wordCollider->bounds());
}

void BubbleObject::Merge(const Ref<BubbleObject>& other) {
    mergedWith_ = other;
    other->mergedWith_ = this;
    joint_ = body()->sceneObject()->Add<FixedJoint>(other->body());
    // HandleMerged() moves the anchor itself, from where the two met to their places side by side.
    joint_->SetAutoConfigureConnectedAnchor(false);

    const bool isLeft = sceneObject()->position().x < other->sceneObject()->position().x;
    // Half of each text's width: "sh" and "ip" give (2 + 2) / 2 * 1.5 = 3. The anchor is relative
    // to the other bubble, so it is negative when this one stands on the left. Separate() reads
    // the side from that sign.
    const float distance = (LettersIn(text()) + LettersIn(other->text())) / 2 * widthPerLetter;
    wantConnectorAnchorPoint_ = {isLeft ? -distance : distance, 0};
    // Compares the bubbles and not their texts: the other must be the very neighbour wanted on
    // that side.
    correctMerge_ = (isLeft ? wantRightNeighbour : wantLeftNeighbour) == other;
    mergeTextLeft_ = isLeft ? text() : other->text();
    mergeTextRight_ = isLeft ? other->text() : text();
    mergedTimer_ = stuckSeconds;
    AudioClipManager::Play(Sounds::Game_Bubbles_Combine);
}

void BubbleObject::HandleMerged() {
    joint_->SetConnectedAnchor(
        Math::Lerp(joint_->connectedAnchor(), wantConnectorAnchorPoint_, snapShare));
    mergedTimer_ -= Time::deltaTime();
    if (mergedTimer_ < 0) UnMerge();
}

void BubbleObject::UnMerge() {
    // Gone at once, so that it cannot hold the two together against the push in Separate(), and so
    // that OnUpdate() does not come here again.
    joint_->DestroyComponentNow();
    BubbleResult& result = ResultOf(bubbleWord_);
    // Right and wrong tries both count.
    result.attempts++;
    if (!correctMerge_) return Separate();

    // Raised before the result is marked as solved and while both halves still exist.
    On_BubbleMerged.Raise(this);
    result.solution = mergeTextLeft_ + mergeTextRight_;
    result.Solve();
    FormWord(result.solution, result.attempts);
}

void BubbleObject::FormWord(const std::string& word, int attempts) {
    bubbleSpawner_->SolvedWord(bubbleWord_);
    // Taken while both halves are still there. The new word is kinematic, so forces do not move it
    // from this spot.
    const Vec3 middle = (sceneObject()->position() + mergedWith_->sceneObject()->position()) / 2.f;
    const auto formed =
        bubbleSpawner_->wordTemplate.Instantiate(middle, 0, LevelContainer::TryFindTransform())
            ->Get<Word>();
    formed->rigidbody2D()->SetKinematic(true);
    formed->SetText(word);

    for (const auto& half : {Ref<BubbleObject>(this), mergedWith_}) {
        half->SplashEffect();
        // Before the half is destroyed, so that the camera does not go on following it.
        half->sceneObject()->GetInChildren<BubbleInputHandler>()->EndDrag();
        half->sceneObject()->Destroy();
    }
    AudioClipManager::Play(Sounds::Game_Bubbles_Pop);
    Say(Narrator::Words::TryFind(word));
    AudioClipManager::Play(Sounds::Game_Bubbles_Success);
    PayCoins(middle, bubbleSpawner_->awardCoins);
    ReportManager::UpdateWordsPlayedWith(word);
    Tamrion::Helpers::EventHelper::onBubbleSolved.Raise(word, attempts);
}

void BubbleObject::Separate() {
    // Both must forget each other, or isFree() would stay false for the one that still remembers.
    const auto other = std::exchange(mergedWith_, {});
    other->mergedWith_ = {};
    PushApart(*other, separatingForce);
    // Keeps both from sticking again while they are still close, and makes them blink.
    noMergeTimer_ = other->noMergeTimer_ = noMergeSeconds;
    AudioClipManager::Play(Sounds::Game_Bubbles_Seperate);

    // Each swells as it is read.
    const auto read = [](const Ref<BubbleObject>& half) {
        // The second half is read after a delay and may be gone by then.
        if (!half) return;
        half->Punch(0.5f, 0.3f);
        SayHalf(half->text());
    };
    const bool isLeft = wantConnectorAnchorPoint_.x < 0;
    const Ref<BubbleObject> self = this;
    read(isLeft ? self : other);
    CallAfter(this, LettersIn(bubbleWord_.left) * readingSecondsPerLetter + readingPause,
              [read, second = isLeft ? other : self] { read(second); });
}

void BubbleObject::OnSpiderGrab() {
    // A kinematic body does not answer to forces, so it stays with whatever holds it. Release
    // makes it dynamic again.
    if (body()) body()->SetKinematic(true);
}

void BubbleObject::OnSpiderRelease() {
    if (body()) body()->SetKinematic(false);
}

Vec2 BubbleObject::GetExtents() const {
    // The size of the text, without the bubble around it.
    return textObject->bounds().size();
}
