/*
 * Makes letter crystals in code, from the font's own measures. Get hands out a template that
 * remembers its letter and language, and instantiating it runs BuildCrystal, which adds the face,
 * then the body and colliders that JigsawCrystal drives. SizeOf is the common measure: the face
 * takes it whole, and the collider takes it less the gap.
 */
#include "game/books/jigsaw/crystal_templates.h"

#include <algorithm>
#include <string>

#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/foundation/language.h"
#include "game/foundation/verozero_helper.h"
#include "platform/core/color.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"
#include "platform/text/font.h"
#include "platform/text/unicode.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/elements.h"

namespace Tumo::Jigsaw::V2 {
namespace {

constexpr float crystalHeight = 128, narrowest = 66, sideRoom = 22;
/// Keeps neighbours from touching while they stand in a row.
constexpr float gap = 4;
constexpr Color consonantColor = Color::Rgb(0xD9F3F7);

// A letter without a Verozero key gets the consonants' colour. A key's colour goes 35% of the way
// to white: a channel of 0.2 becomes 0.48.
Color ColorOf(char32_t character, Language language) {
    const std::string key =
        VerozeroHelper::GetVerozeroKeyByVowel(Unicode::Encode(character), language);
    if (key.empty()) return consonantColor;
    return Math::Lerp(VerozeroHelper::GetColorByVerozeroKey(key), Color::white, 0.35f);
}

void BuildCrystal(const Ref<SceneObject>& root, char32_t character, Language language) {
    // The narrowest crystal is 66 by 128, so its collider is 62 by 124, and two that stand side by
    // side at full size keep 4 units between them.
    const Vec2 size = JigsawCrystalData::SizeOf(character) - gap;
    // The trigger sits on a child of its own, because neighbours recognise it by that object's
    // tag.
    const auto optimizer = AddRect(root, "Optimizer", {})->sceneObject();
    optimizer->tag = JigsawCrystal::optimizerTag;
    AddCrystalFace(root, character, language);

    root->Add<LetterScaler>();
    const auto crystal = root->Add<MagneticCrystal>();
    crystal->character = character;
    crystal->body = root->Add<Body>();
    crystal->body->SetAngularDrag(2);
    crystal->collider = root->Add<BoxCollider>(size);
    crystal->collider->SetBounciness(0.2f);
    crystal->collisionOptimizer = optimizer->Add<CircleCollider>(crystalHeight);
    crystal->collisionOptimizer->SetTrigger(true);
    // Off until the crystal is held: Freeze switches it on and UnFreeze off.
    crystal->collisionOptimizer->SetEnabled(false);
}

}  // namespace

void LetterScaler::ScaleTo(Vec2 scale) {
    Vec3 result = sceneObject()->localScale();
    switch (scaleType) {
        case Axis::Both:
            result.x = uniform ? std::max(scale.x, scale.y) : scale.x;
            result.y = uniform ? std::max(scale.x, scale.y) : scale.y;
            break;
        case Axis::Horizontal:
            result.x = scale.x;
            if (uniform) result.y = scale.x;
            break;
        case Axis::Vertical:
            result.y = scale.y;
            if (uniform) result.x = scale.y;
            break;
    }
    sceneObject()->SetLocalScale(result * scaleBias);
}

bool JigsawCrystalData::Has(char32_t character) {
    return Unicode::IsLetter(character) && Font::bold.HasGlyph(character);
}

Vec2 JigsawCrystalData::SizeOf(char32_t character) {
    const float advance = Font::bold.Advance(character, fontSize);
    // An advance of 30 makes 52 with the side room and is raised to 66; an advance of 70 makes 92.
    // A character without a crystal keeps its plain advance.
    return {Has(character) ? std::max(advance + sideRoom, narrowest) : advance, crystalHeight};
}

Template JigsawCrystalData::Get(char32_t character, Language language) const {
    if (!Has(character)) return {};
    // The lambda holds copies of the letter and language, so the template does not depend on this
    // object's life.
    return Template("Crystal " + Unicode::Encode(character),
                    [=](Ref<SceneObject> root) { BuildCrystal(root, character, language); });
}

void AddCrystalFace(const Ref<SceneObject>& object, char32_t character, Language language) {
    UiRect::Of(object)->SetSize(JigsawCrystalData::SizeOf(character));
    // Half the gap on each side makes the stone as large as the collider.
    AddImage(object, "Stone", Place::Fill(Margins::All(gap / 2)),
             {.sprite = "book/jigsaw/crystal", .color = ColorOf(character, language)});
    AddCrystalLetter(object, character, JigsawCrystalData::fontSize);
}

Ref<Label> AddCrystalLetter(const Ref<SceneObject>& parent, char32_t character, float size) {
    // The shift grows with the size, 6 units at size 100, so a letter sits alike at any scale.
    return AddLabel(parent, "Letter", Place::Fill().Moved({0, size * 0.06f}),
                    {.text = Unicode::Encode(character),
                     .size = size,
                     .bold = true,
                     .wrap = false,
                     .shrinks = false});
}

}  // namespace Tumo::Jigsaw::V2
