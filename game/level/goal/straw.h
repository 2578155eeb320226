#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class SpriteRenderer;
class Verozero;

/// Colours a straw's four stripes after who may leave by it: nobody, the first one or two who have
/// eaten their fill, or everybody.
class Straw final : public Behaviour {
public:
    /// Outer upper, outer bottom, inner upper, inner bottom.
    std::array<Ref<SpriteRenderer>, 4> stripes;
    Color defaultColor = Color::Rgb(0xD9D2C8);
    /// How much darker the inside is, in 255ths.
    float vibranceAdjustment = -100;
    /// All that is seen of it, with the mouth at its origin.
    Ref<SceneObject> picture;

    /// Recolours it for how things stand.
    void SetColor();
    void AddVowelColoration(const std::string& verozeroKey);
    /// Shows a likeness of the Verozero being sucked in.
    void Swallow(const Ref<Verozero>& verozero);

private:
    using Colors = std::array<Color, 4>;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool IsOpenToAll() const;
    Colors Alternating(Color first, Color second) const;
    void Show(const Colors& colors, float fadeSeconds);

    std::vector<std::string> completedVerozeroKeys_;
};

/// Makes an object a straw whose mouth is at its origin and opens to the left. What enters the
/// mouth is told to the object's contact listeners. Its suction, a force effector, is gentle.
Ref<Straw> BuildStraw(const Ref<SceneObject>& root);
