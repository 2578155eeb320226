/*
 * Lays out one page of sample text, placed by hand from top to bottom. AddText makes each piece
 * left-aligned and in ink, and returns its style, through which BuildSpecimen then sets fonts,
 * outlines, shadows and a gradient.
 */
#include "platform/render/camera.h"
#include "platform/text/world_text.h"
#include "tests/harness/test_scene.h"

namespace {

constexpr Color paper = Color::Rgb(0xcfe6d0);
constexpr Color ink = Color::Rgb(0x2b2233);
constexpr float leftMargin = -8.6f;

// The returned reference points into the text component, so changes to it show on the page. It
// must not outlive the object.
TextStyle& AddText(std::string content, Vec2 position, float size) {
    const Ref<SceneObject> object = SceneObject::Create("Text");
    object->SetPosition(position);
    const Ref<WorldText> text = object->Add<WorldText>(std::move(content), size);
    text->SetColor(ink);
    text->style().horizontal = TextStyle::Horizontal::Left;
    return text->style();
}

/// Every weight and effect, from the smallest print to a letter that fills the screen.
void BuildSpecimen() {
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->SetPosition(Vec3(0, 0, -10));
    camera->Add<Camera>()->backgroundColor = paper;

    float y = 4.8f;
    for (const float size : {1.25f, 1.6f, 2.f, 2.6f, 3.5f}) {
        AddText("Illa 1 quick brown fox jumps over the lazy dog, <b>bold</b> as well.",
                {leftMargin, y}, size);
        // The step grows with the print: 0.2 after size 1.25 and 0.56 after size 3.5. The five
        // lines take 1.75 in all, which brings y from 4.8 to about 3.05 for the fonts below.
        y -= size * 0.16f;
    }
    for (const Font font : {Font::thin, Font::normal, Font::bold}) {
        AddText("agæøåäöüßéèêçñãõœłąę ÆØÅÇÉ ¿?&", {leftMargin, y}, 6).font = font;
        y -= 0.8f;
    }

    // The colour ends in the middle of the word, while the size tag is left open and holds to the
    // end of the text.
    AddText("<color=#D55E00>tag</color>ged <size=50%>small", {leftMargin, 0}, 12);
    TextStyle& rimmed = AddText("Rimmed", {leftMargin, -1.6f}, 16);
    rimmed.outline = TextStyle::Outline{};
    rimmed.shadow = TextStyle::Shadow{};

    const Color light = Color::Rgb(0xfff3a0), dark = Color::Rgb(0xe08a00);
    TextStyle& golden = AddText("Golden", {leftMargin, -3.6f}, 20);
    golden.font = Font::bold;
    golden.color = Color::white;
    golden.gradient = {light, light, dark, dark};
    golden.outline = {.color = ink, .width = 0.03f};

    AddText("kg", {1.2f, -0.6f}, 70).outline = TextStyle::Outline{};
}

const TestScene specimen("Text", BuildSpecimen);

}  // namespace
