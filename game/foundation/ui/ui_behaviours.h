#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"

class HitArea;
class Image;

/// Bobs its object up to a local height and back, for as long as it is enabled.
class WobbleRectTransform final : public Behaviour {
public:
    float amount = 10;
    float duration = 0.5f;

    /// Stops it, back where it began.
    void Reset();

private:
    void OnCreate() override { defaultPosition_ = sceneObject()->localPosition(); }
    void OnEnable() override;
    void OnDisable() override { Reset(); }

    Vec3 defaultPosition_{};
    Tween wobble_;
};

/// Gives an image its picture only while that is wanted, so that a large one is not held for long.
class LoadSpriteFromResources final : public Behaviour {
public:
    std::string pathToImage;
    bool isShowing = true;
    /// By default the one on its own object.
    Ref<Image> img;

    void IsShowing(bool showing);

private:
    void OnEnable() override { IsShowing(isShowing); }
    void OnDisable() override;
};

/// Writes values into the label, or else the world text, of its object.
class ValueToText final : public Behaviour {
public:
    static constexpr bool copyable = true;

    void SetText(const std::string& text);
    void SetText(float value);
    void SetText(int value) { SetText(std::to_string(value)); }
};

/// Gives the image of its object one of its colours, each time that it is enabled.
class RandomColorImage final : public Behaviour {
public:
    static constexpr bool copyable = true;

    std::vector<Color> colors;

private:
    void OnEnable() override;
};

/// Gives an image one of its sprites, each time that it is enabled.
class RandomSpriteOnEnable final : public Behaviour {
public:
    static constexpr bool copyable = true;

    std::vector<Sprite> sprites;
    Ref<Image> img;

private:
    void OnEnable() override;
};

namespace Tamrion::WritingLock {
/// An invisible touch area.
using UIClearInteractable = HitArea;
}  // namespace Tamrion::WritingLock
