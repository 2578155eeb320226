/*
 * Animates the face on a keyhole, whose mouth either speaks a vowel or shows a mood. Whether it is
 * speaking is asked anew on every update, and that alone decides between the talking mouth with
 * its bubble and the expression. The pupils ask the same mouth, so eyes and lips agree.
 */
#include "game/locks/keyhole/lock_face.h"

#include "game/locks/parts/eye_follow.h"
#include "game/locks/parts/lock_pictures.h"
#include "game/locks/parts/lock_speech.h"
#include "platform/ui/widgets/widgets.h"

namespace {
constexpr float moodSeconds = 1;
}

bool LockMouth::isSpeaking() const {
    return talking->isSpeaking();
}

void LockMouth::Lipsync(const std::string& vowel, float clipLength) {
    speech->SetText(vowel);
    talking->Lipsync(vowel, clipLength);
}

void LockMouth::Express(const char* sprite) {
    // Drops the return to neutral that an earlier mood has pending. Otherwise a smile 0.6 seconds
    // after a sad face would last only 0.4 seconds.
    CancelDelayedCalls(this);
    expression->SetSprite(sprite);
    expression->SetNativeSize();
    CallAfter(this, moodSeconds, [this] { Neutral(); });
}

void LockMouth::Neutral() {
    expression->SetSprite("verozeros/face/smile");
}

void LockMouth::OnUpdate() {
    talking->Get<Image>()->SetEnabled(isSpeaking());
    // The label's parent is the bubble, so panel and letter come and go together.
    speech->sceneObject()->parent()->SetActive(isSpeaking());
    expression->SetEnabled(!isSpeaking());
}

void LockEye::OnUpdate() {
    const bool looksAhead = mouth->isSpeaking() || Input::touchCount() == 0;
    // An empty focus leaves the pupil to follow the finger.
    Get<EyeFollow>()->focus = looksAhead ? sceneObject()->parent() : Ref<SceneObject>();
}

Ref<LockMouth> AddLockFace(const Ref<SceneObject>& parent, Vec2 position) {
    const auto face = AddLockPoint(parent, "Face", position);
    const auto mouth = face->Add<LockMouth>();
    mouth->expression = AddLockPicture(face, "Expression", "verozeros/face/smile");
    mouth->talking =
        AddLockPicture(face, "Speak", "locks/pieces/mouth")->sceneObject()->Add<TalkingMouth>();
    const auto bubble = AddPanel(face, "Speech Bubble", Place::Center({130, 130}, {370, 30}));
    mouth->speech = AddLabel(bubble, "Vowel", Place::Fill(), {.size = 90, .bold = true});
    for (const float x : {-82.f, 82.f}) {
        const auto pupil = AddLockEye(face, {x, 24}, 1.35f);
        pupil->Add<EyeFollow>();
        pupil->Add<LockEye>()->mouth = mouth;
    }
    return mouth;
}
