#pragma once

#include "game/locks/writing/controller.h"

namespace Tamrion::WritingLock {

class Line;

/// Shows, in the image on its object, whoever writes the current letter, and colours the line.
class CharacterSpriteSetter final : public WritingLockComponentBase {
public:
    Ref<Line> line;

private:
    void OnCreate() override;
    void OnBundleReceived(const Bundle& bundle) override;
    void OnFingerLift(const PathPoint& next) override { Show(next.letter); }
    void Show(int letterIndex);

    std::vector<WritingLockDataObject::CharacterInfo> charInfo_;
    Sprite startSprite_;
};

/// Invites the first touch.
class CharacterPulse final : public WritingLockComponentBase {
private:
    void OnUpdate() override;
    void OnDisable() override { sceneObject()->SetLocalScale(1); }
    void OnTouchStart(const Touch&) override { SetEnabled(false); }

    float activeTime_ = 0;
};

/// Blinks the image on its object while a later touch is awaited.
class CharacterBlink final : public WritingLockComponentBase {
private:
    void OnEnable() override { activeTime_ = 0; }
    void OnUpdate() override;
    void OnDisable() override;
    void OnInitialize() override { SetEnabled(false); }
    void OnTouchStart(const Touch&) override { SetEnabled(false); }
    void OnTouchUp(const Touch&) override { SetEnabled(true); }
    void OnFingerLift(const PathPoint&) override { SetEnabled(true); }

    float activeTime_ = 0;
};

/// Rings its object with sparkles for a beginner, until it is touched.
class CharacterTouchEffect final : public Behaviour {
private:
    void OnStart() override;
};

/// Says the text at every touch.
class WordSoundPlayer final : public WritingLockComponentBase {
private:
    void OnBundleReceived(const Bundle& bundle) override { letters_ = bundle.text; }
    void OnTouchStart(const Touch&) override;

    std::string letters_;
};

/// The lock's mouth. It moves with the vowels of what is said, and laughs at the end.
class LipSync final : public WritingLockComponentBase {
public:
    Ref<SceneObject> defaultMouth;
    Ref<SceneObject> speakingMouth;
    Ref<SceneObject> completeMouth;

private:
    void OnInitialize() override { Show(defaultMouth); }
    void OnWordSpoken(const std::string& word, const AudioClip& clip) override;
    void OnComplete() override { Show(completeMouth); }
    void Show(const Ref<SceneObject>& mouth);
};

}  // namespace Tamrion::WritingLock
