#pragma once

#include <string>

#include "platform/input/touches.h"
#include "platform/scene/behaviour.h"

class Collider;
class SpriteRenderer;
class WorldText;

/// A word in a bubble over a piece of furniture. It can say itself as it appears, and then says
/// itself again when it is touched.
class Tag final : public Behaviour, public ITouchListener {
public:
    /// A hidden one, whose arrow ends at this height of the parent.
    static Ref<Tag> AddTo(const Ref<SceneObject>& parent, std::string name, const std::string& word,
                          float height);

    bool GetIsShowing() const { return isShowing_; }
    void Show(bool playSound);
    void Hide(bool transition);
    void OnClick();

private:
    void OnTouchStart(const Touch&) override { OnClick(); }
    void FadeTo(float alpha, float arrowSeconds);
    void Say() const;

    Ref<WorldText> text_;
    Ref<SpriteRenderer> bubble_, arrow_;
    Ref<Collider> collider_;
    bool isShowing_ = false;
    bool mute_ = false;
};
