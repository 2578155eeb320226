#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class PlateLockKey;
class PlateLockKeyhole;
class PlateLockResult;
class PlateLockScreen;
class TalkingMouth;
struct PlateLockTask;

/// A padlock with a face, and a keyhole for each word of its puzzle. It sleeps until its key is
/// touched, and then says the answer. The key tells it which keyhole was chosen.
class PlateLock final : public Behaviour {
public:
    enum class Mouth { Sleep, Smile, Frown, Neutral, Speak };

    Template keyholeTemplate;
    Ref<SceneObject> keyholeParent;
    Ref<SceneObject> eyesAwake;
    Ref<SceneObject> eyesSleep;
    /// Has a child for each Mouth, in that order.
    Ref<SceneObject> mouth;
    Ref<TalkingMouth> talkMouth;
    Ref<SceneObject> bolt;
    Ref<PlateLockKey> key;
    Ref<PlateLockScreen> padlockScreen;

    std::string correctAnswer;

    const std::vector<Ref<PlateLockKeyhole>>& keyholes() const { return keyholes_; }
    bool isAwake() const { return isAwake_; }
    bool isUnlocked() const { return isUnlocked_; }
    /// Real seconds since it appeared.
    float duration() const { return duration_; }

    /// Once. The shared random generator decides which word goes where.
    void LoadPlateLockTask(const PlateLockTask& task);
    void Awaken();
    void SpeakCorrectWord();
    void AnsweredWrong(const std::string& keyholeWord);
    void Unlock(const std::string& correctWord);

private:
    void OnUpdate() override;

    void SetQuiz(const std::vector<std::string>& alternatives);
    void SetMouth(Mouth shape);
    void SetEyesClosed(bool closed);
    void GoBackToNoExpression();
    Routine UnlockRoutine();

    std::shared_ptr<PlateLockResult> result_;
    std::vector<Ref<PlateLockKeyhole>> keyholes_;
    bool isAwake_ = false;
    bool isUnlocked_ = false;
    /// A wrong keyhole has been tried since it appeared.
    bool failed_ = false;
    /// Seconds until the eyes next open or close.
    float blinkCountdown_ = 0;
    float duration_ = 0;
};
