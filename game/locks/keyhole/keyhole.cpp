/*
 * Runs a lock that is opened by tracing a letter from dot to dot. BuildKeyhole lays the dots along
 * the letter's strokes and leaves the object off; OnEnable puts it back to the locked state, so
 * one keyhole can be shown again. Finger reports go to OnFingerOver, which tests them against a
 * single dot, the one at targetDotIndex_. That index is also the number of dots touched so far,
 * and when it reaches the number of dots, OpenAnimation plays and ends by reporting to the
 * LockScreen above.
 */
#include "game/locks/keyhole/keyhole.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/camera/ui_effect_camera.h"
#include "game/foundation/effects/sparks.h"
#include "game/locks/keyhole/lock_face.h"
#include "game/locks/keyhole/lock_screen.h"
#include "game/locks/parts/lock_pictures.h"
#include "game/locks/parts/lock_speech.h"
#include "game/locks/writing/writing_lock_data_object.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/touches.h"
#include "platform/text/typeface.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"

using Tamrion::WritingLock::WritingLockDataObject;

namespace {

constexpr Vec2 restingPlace{0, -76};
constexpr float lockedBowHeight = 145;
constexpr float openBowHeight = 200;
constexpr float pauseSeconds = 0.8f;
constexpr float dropHeight = 800;

constexpr Vec2 letterPlace{0, -43};
constexpr float letterHeight = 340;
// Less than dotSize, so that dots next to each other on a stroke overlap by about 24 and read as
// one line.
constexpr float dotSpacing = 36;
constexpr float dotSize = 60;
/// The letter shows faintly under the dots until the first of them is touched.
constexpr float previewAlpha = 0.3f;

}  // namespace

void Keyhole::OnEnable() {
    // The drop of an earlier opening lasts 1.2 seconds but the screen is left 0.8 seconds into it,
    // so a tween may be unfinished here and would move the keyhole away from the place set below.
    Tween::KillAll(sceneObject());
    sceneObject()->SetLocalPosition(restingPlace);
    sceneObject()->SetLocalScale(1);
    lockBow->SetLocalPosition(0, lockedBowHeight);
    magicEffect->SetActive(true);
    targetDotIndex_ = 0;
    hasSpoken_ = false;
    previewOverlay->SetActive(true);
    for (const auto& dot : lockCheckpoints) dot->SetActive(false);
    ShowNextCheckpoint();
    Touches::onOverUiElement.Subscribe(this, &Keyhole::OnFingerOver);
    // Lifting the finger lets the next touch say the vowel again.
    Touches::onUiElementTouchUp.Subscribe(this, [this] { hasSpoken_ = false; });
}

void Keyhole::OnDisable() {
    Touches::onOverUiElement.Unsubscribe(this);
    Touches::onUiElementTouchUp.Unsubscribe(this);
}

void Keyhole::OnFingerOver(const Touch& touch) {
    // The exchange sets the flag as it reads it, so a finger that slides on does not restart the
    // vowel with every report.
    if (!std::exchange(hasSpoken_, true)) {
        if (const auto clip = LockSpeech::Say(vowel)) lockMouth->Lipsync(vowel, clip->length());
    }
    // The order matters: after the last dot the index equals the size of the list, and a finger
    // still moving during the opening would read past its end.
    if (!CheckIfAllCheckpointsTouched() &&
        lockCheckpoints[targetDotIndex_]->Get<UiRect>()->ContainsScreenPoint(touch.position))
        CheckpointTouched();
}

void Keyhole::CheckpointTouched() {
    previewOverlay->SetActive(false);
    const auto effects = UIEffectCamera::current;
    // The spark appears at the dot just touched, and only then does the index move on. With 12
    // dots, touching the last takes it from 11 to 12, which the check below sees as done.
    Resources::LoadTemplate("Prefabs/Spark_02")
        .Instantiate(lockCheckpoints[targetDotIndex_++]->position(), 0,
                     effects ? effects->sceneObject() : sceneObject())
        ->Get<SparkAnimation_02>()
        ->SetColor(fillColor);
    if (!CheckIfAllCheckpointsTouched()) return ShowNextCheckpoint();
    StartRoutine(OpenAnimation());
}

// Needs a dot that is still to be touched, as the index is not checked here. Dots shown earlier
// stay on, so the letter fills up behind the finger.
void Keyhole::ShowNextCheckpoint() {
    const auto& dot = lockCheckpoints[targetDotIndex_];
    dot->SetActive(true);
    magicEffect->SetLocalPosition(dot->localPosition());
}

Routine Keyhole::OpenAnimation() {
    const auto lockScreen = sceneObject()->GetInParents<LockScreen>();
    // From here on a tap on the backdrop must not leave the screen as unsolved while the lock is
    // opening.
    lockScreen->DisableExit();
    lockMouth->Smile();
    co_await RealSeconds(pauseSeconds);
    magicEffect->SetActive(false);
    if (UIEffectCamera::current) UIEffectCamera::current->KillAllChildren();
    Tween::LocalMoveY(lockBow, openBowHeight, 0.2f);
    AudioClipManager::Play(Sounds::UI_Locks_Unlock);
    co_await RealSeconds(pauseSeconds);
    lockScreen->FadeOut();
    Tween::PunchScale(sceneObject(), Vec3(0.5f), 0.4f, {.vibrato = 1, .elasticity = 1.2f});
    // Relative to where it rests: from -76 down to -876. The exit comes 0.8 seconds later, before
    // the fall has ended.
    Tween::LocalMoveY(sceneObject(), -dropHeight, 1.2f).SetRelative();
    co_await RealSeconds(pauseSeconds);
    lockScreen->Exit(true);
}

Ref<Keyhole> BuildKeyhole(const Ref<SceneObject>& root, const std::string& vowel) {
    // Off before the Keyhole is added, because OnEnable uses the bow, the glow and the dots, which
    // are only set further down.
    root->SetActive(false);
    const auto letter = WritingLockDataObject::Load()->GetLetter(Unicode::First(vowel));
    const auto keyhole = root->Add<Keyhole>();
    // Taken from the letter that was found rather than from the argument.
    // LockScreen::ChangeKeyhole looks a keyhole up by this text.
    keyhole->vowel = Unicode::Encode(letter.letter);
    keyhole->fillColor = letter.character.color;
    keyhole->lockBow = AddLockBolt(root, lockedBowHeight, 262);
    AddLockPicture(root, "Body", "locks/bodies/letter")->pickable = true;
    keyhole->lockMouth = AddLockFace(root, {0, 196});

    // The longer side of the ink becomes 340 and its middle lands on letterPlace. Ink 0.5 wide and
    // 0.4 high gives a size of 680; if its centre is at (0.25, 0.2), the pen goes to (-170, -179).
    const Rect ink = Typeface::Measure(WritingLockDataObject::font, letter.letter).ink;
    const float size = letterHeight / std::max(ink.height(), ink.width());
    const Vec2 pen = letterPlace - ink.center() * size;
    const auto preview = AddLabel(root, "Preview", Place::Center(Vec2(2 * letterHeight), pen),
                                  {.text = keyhole->vowel,
                                   .size = size,
                                   .color = keyhole->fillColor.WithAlpha(previewAlpha),
                                   .bold = true,
                                   .wrap = false,
                                   .shrinks = false});
    // The label sets its letter round its own centre; move it so that its pen lies on the dots'.
    preview->sceneObject()->SetLocalPosition(pen - preview->block().characters().front().origin);
    keyhole->previewOverlay = preview->sceneObject();
    for (const auto& stroke : letter.path) {
        // The same pen and size as the preview, with the strokes' own em divided out, so that the
        // dots fall on the printed letter.
        const auto placed = stroke.Placed(pen, size / WritingLockDataObject::em);
        for (const Vec2 point : placed.GetPointsAlongPath(dotSpacing)) {
            const auto dot =
                AddImage(root, "Dot", Place::Center(Vec2(dotSize), point),
                         {.sprite = "basic/shapes/circle", .color = keyhole->fillColor});
            keyhole->lockCheckpoints.push_back(dot->sceneObject());
        }
    }
    keyhole->magicEffect = AddLockPicture(root, "Glow", "locks/pieces/dot")->sceneObject();
    return keyhole;
}
