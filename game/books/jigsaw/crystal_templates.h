#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

class Label;
enum class Language;

namespace Tumo::Jigsaw::V2 {

/// The letter crystals' templates. They are made from the font, so any language has all of its own.
class JigsawCrystalData final : public DataAsset {
public:
    static constexpr const char* resource = "Jigsaw/JigsawAsset";
    /// Of the letter on a crystal that is not scaled.
    static constexpr float fontSize = 100;

    /// Only letters have a crystal, and only those that the font can draw.
    static bool Has(char32_t character);
    /// A narrow letter gets more room than it needs, so that a finger can take it.
    static Vec2 SizeOf(char32_t character);
    /// Empty if the character has none. A vowel's is in the colour of the Verozero that eats it.
    Template Get(char32_t character, Language language) const;
};

/// How a crystal template is fitted to the box of its letter.
class LetterScaler final : public Component {
public:
    static constexpr bool copyable = true;

    enum class Axis { Both = 0, Horizontal = 1, Vertical = 2 };

    Axis scaleType = Axis::Both;
    /// Both axes take one factor, so that the crystal keeps its shape.
    bool uniform = true;
    /// Multiplies the result on every axis.
    float scaleBias = 1;
    /// Where, in a slot, the demonstration takes it.
    Vec2 demonstrationOffset{};

    void ScaleTo(Vec2 scale);
    Vec2 GetOffset() const { return demonstrationOffset; }
};

/// Fills an object with the look of a crystal, and gives it the crystal's size.
void AddCrystalFace(const Ref<SceneObject>& object, char32_t character, Language language);
/// A letter as it stands on a crystal, and so also in its slot.
Ref<Label> AddCrystalLetter(const Ref<SceneObject>& parent, char32_t character, float size);

}  // namespace Tumo::Jigsaw::V2
