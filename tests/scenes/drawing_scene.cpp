// One of everything that is drawn in the world, to be looked at.

#include "platform/render/camera.h"
#include "platform/render/parallax.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/shapes/terrain_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "tests/harness/test_scene.h"

namespace {

void AddGround(const Ref<SceneObject>& root) {
    // Like the two outlines below, this one runs clockwise: up the left side, over the crests and
    // down the right.
    const std::vector<Vec2> hills{{-14, -7}, {-14, 0}, {-6, 1.5f}, {0, -1},
                                  {6, 1},    {14, -1}, {14, -7}};
    const auto far = root->AddChild("Hills");
    far->Add<TerrainRenderer>(hills, TerrainStyle{.fillColor = Color::Rgb(0xb5dcb0),
                                                  .rimWidth = 0,
                                                  .shadowColor = Color::black.WithAlpha(0.06f),
                                                  .rounding = 4})
        ->sortingOrder = -20;
    far->Add<Parallax>();

    const TerrainStyle meadow{.fill = "basic/terrain/earth", .edge = "basic/terrain/grass"};
    // From (-6, -1) the edge goes back to (-6.4, -3), which makes an overhang, and at x = 5 it
    // drops straight down by 1.6.
    const std::vector<Vec2> ground{{-12, -6}, {-12, -1}, {-6, -1},   {-6.4f, -3}, {-2, -3.5f},
                                   {2, -2},   {5, -2},   {5, -3.6f}, {12, -3},    {12, -6}};
    // These points are set around zero and the child's position carries them: (-1.5, 0) comes to
    // (5, 0.5) in the world.
    const std::vector<Vec2> island{{-1.5f, 0}, {1.5f, 0}, {1, -1}, {-0.2f, -1.5f}};
    root->AddChild("Ground")->Add<TerrainRenderer>(ground, meadow);
    root->AddChild("Island", {6.5f, 0.5f})->Add<TerrainRenderer>(island, meadow);
}

void AddSprites(const Ref<SceneObject>& root) {
    // The sprite's path also names the child. The renderer is returned so that a caller can go on
    // to alter it.
    const auto add = [&](const char* sprite, Vec2 position, std::uint32_t color) {
        const auto renderer = root->AddChild(sprite, position)->Add<SpriteRenderer>(sprite);
        renderer->SetColor(Color::Rgb(color));
        return renderer;
    };
    add("basic/shapes/circle", {-7.5f, 3.8f}, 0xe69f00)->SetFill({.amount = 0.7f});
    const auto plank = add("basic/shapes/rounded", {-5, 3.8f}, 0x0072b2);
    // Sliced drawing stretches the middle and keeps the corners' shape, so the 2.5 by 0.9 plank
    // stays evenly rounded.
    plank->SetSize({2.5f, 0.9f}, SpriteRenderer::Mode::Sliced);
    add("basic/shapes/rounded", {-2.5f, 3.8f}, 0xcc79a7)->sceneObject()->SetAngle(12);
    add("basic/shapes/sparkle", {-1, 3.8f}, 0xd55e00)->material = {.shader = "Sway",
                                                                   .floats = {{"_Speed", 2}}};

    const auto window = root->AddChild("Window", {1, 3.8f});
    // The scale is set on the parent, so mask and view grow together.
    window->SetLocalScale(1.6f);
    window->Add<SpriteMask>("basic/shapes/circle");
    window->AddChild("View")->Add<SpriteRenderer>("basic/terrain/earth");
    root->AddChild("Word", {5, 3.8f})
        ->Add<WorldText>("Åsa og Tumo")
        ->SetColor(Color::Rgb(0x2b2440));
}

void AddEffects(const Ref<SceneObject>& root) {
    const auto line = root->AddChild("Line")->Add<LineRenderer>(0.4f, Color::Rgb(0x009e73));
    line->points = {{-7.5f, 0.5f}, {-6.5f, 2.4f}, {-5.5f, 0.6f}, {-4.5f, 1.2f}, {-3, 1.5f}};
    line->stroke.endWidth = 0.08f;

    // At 25 a second and 2 seconds of life, about 50 sparkles are in the air, and prewarming has
    // them there from the start. Angles of 75 to 105 degrees lie 15 either side of straight up.
    // The fastest, at 7 against a pull of 5, climb for 1.4 s and about 4.9 units, to a height near
    // 2.4.
    root->AddChild("Fountain", {0, -2.5f})
        ->Add<ParticleSystem>(ParticleSettings{.sprite = "basic/shapes/sparkle",
                                               .prewarm = true,
                                               .rate = 25,
                                               .lifetime = 2,
                                               .speed = {5, 7},
                                               .direction = {75, 105},
                                               .size = {0.2f, 0.5f},
                                               .spin = {-90, 90},
                                               .colors = {Color::white, Color::Rgb(0xf0e442)},
                                               .gravity = {0, -5}});
}

const TestScene scene("Drawing", [] {
    const auto eye = SceneObject::Create("Camera");
    eye->tag = Camera::mainTag;
    // Ten units in front of the plane where the rest of the scene lies, as the positions there
    // give only x and y.
    eye->SetPosition({0, 0, -10});
    eye->Add<Camera>()->backgroundColor = Color::Rgb(0xcfe9f5);

    const auto root = SceneObject::Create("World");
    AddGround(root);
    AddSprites(root);
    AddEffects(root);
});

}  // namespace
