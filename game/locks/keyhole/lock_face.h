#pragma once

#include <string>

#include "platform/scene/behaviour.h"

class Image;
class Label;
class TalkingMouth;

/// The mouth of a Keyhole. It says a vowel, with that in a speech bubble, or shows a passing mood.
class LockMouth final : public Behaviour {
public:
    Ref<TalkingMouth> talking;
    Ref<Image> expression;
    Ref<Label> speech;

    bool isSpeaking() const;
    void Lipsync(const std::string& vowel, float clipLength);
    void Smile() { Express("verozeros/face/open"); }
    void Sad() { Express("verozeros/face/sad"); }
    void Neutral();

private:
    void OnUpdate() override;
    void Express(const char* sprite);
};

/// A pupil that follows a finger, but looks ahead while the mouth speaks.
class LockEye final : public Behaviour {
public:
    Ref<LockMouth> mouth;

private:
    void OnUpdate() override;
};

/// With its mouth at the position.
Ref<LockMouth> AddLockFace(const Ref<SceneObject>& parent, Vec2 position);
