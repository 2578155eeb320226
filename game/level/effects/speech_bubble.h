#pragma once

#include <string>

#include "platform/scene/behaviour.h"

class SpriteRenderer;
class WorldText;

/// A bubble in the world that is as wide as its text, and never reads mirrored when its owner
/// turns.
class SpeechBubble final : public Behaviour {
public:
    /// A child of the speaker, whose arrow points at this spot of it. It begins unseen.
    static Ref<SpeechBubble> AddTo(const Ref<SceneObject>& speaker, Vec2 localPosition);

    void Initalise(const std::string& text);
    /// After the delay it shows for its life time, which includes fading in and out.
    void SetFadeAnimation(float fadeTime, float lifeTime, float delay);

    float alpha() const;
    void SetAlpha(float alpha);

private:
    void OnLateUpdate() override;

    Ref<WorldText> bubbleText_;
    Ref<SpriteRenderer> bubble_, arrow_;
};
