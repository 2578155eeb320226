// The page that sets the look: what everything else is drawn to match. Its creatures and letters
// can be dragged and thrown, and its panel has one of each kind of control.

#include "platform/core/log.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/parallax.h"
#include "platform/render/shapes/terrain_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/text/world_text.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/test_scene.h"

namespace {

/// Chases the finger that holds it, and keeps its speed when it is let go.
class Throwable final : public Behaviour, public ITouchListener {
    // Speed for each unit of distance between finger and object: touched 0.5 units from its
    // position, the object is set moving at 6 units a second.
    static constexpr float chase = 12;

    void OnTouchDown(const Touch& touch) override {
        Get<Body>()->SetVelocity((touch.worldPosition() - sceneObject()->position2D()) * chase);
    }
    void OnTouchUp(const Touch&) override {
        Log::Info("Threw {} at {:.0f} units a second", sceneObject()->name,
                  glm::length(Get<Body>()->velocity()));
    }
};

// The child is named after its sprite. The renderer is returned, not the object, so that a caller
// can go on to set a size or reach the object through it.
Ref<SpriteRenderer> AddPicture(const Ref<SceneObject>& parent, const std::string& sprite,
                               Vec2 position, int order, float scale = 1) {
    const auto object = parent->AddChild(sprite, position);
    object->SetLocalScale(scale);
    return object->Add<SpriteRenderer>(sprite, order);
}

void AddBackdrop(const Ref<SceneObject>& root) {
    AddPicture(root, "forest/backdrop/sky", {}, -100)->SetSize({48, 10});
    AddPicture(root, "forest/backdrop/sun", {-2.2f, 3.4f}, -99);
    AddPicture(root, "forest/backdrop/cloud", {-3.4f, 2.7f}, -98, 0.8f);
    AddPicture(root, "forest/backdrop/cloud", {1.2f, 3.9f}, -98, 0.6f);
    // The bands get the orders -90, -89 and -88, so each nearer one covers the one behind it. All
    // three stay in front of the clouds at -98 and behind the plants at -10.
    int order = -90;
    for (const auto& [band, y, follow] :
         {std::tuple{"far", -2.6f, 0.9f}, {"middle", -2.9f, 0.75f}, {"near", -3.0f, 0.6f}}) {
        const auto picture =
            AddPicture(root, fmt::format("forest/backdrop/{}", band), {0, y}, order++);
        // Tiling repeats the picture over the 48 units instead of stretching it.
        picture->SetSize({48, 6}, SpriteRenderer::Mode::Tiled);
        picture->sceneObject()->Add<Parallax>(Vec2(follow));
    }
}

void AddGround(const Ref<SceneObject>& root) {
    const TerrainStyle meadow{
        .fill = "forest/ground/fill", .edge = "forest/ground/edge", .rounding = 1.2f};
    // The points run from the lower left corner up to the surface, along it from left to right,
    // and down to the lower right corner. The two points at y = -7 are what gives the ground its
    // depth.
    const std::vector<Vec2> hills{{-14, -7}, {-14, -1.2f}, {-8, -2},    {-4.5f, -2}, {-2.5f, -3},
                                  {3, -3},   {6, -2.4f},   {14, -2.8f}, {14, -7}};
    const auto ground = root->AddChild("Ground");
    // The collider takes the renderer's outline, not the raw points, so that things rest on the
    // shape that is drawn.
    ground->Add<PolygonCollider>(ground->Add<TerrainRenderer>(hills, meadow)->outline());

    // The heights are set by hand to suit the hills. At x = 4.6 the slope from (3, -3) to (6,
    // -2.4) has reached -2.68, and the bush stands a little lower, at -2.8. If a hill point moves,
    // the plants near it have to be moved too.
    const std::pair<const char*, Vec2> plants[]{
        {"fir", {-10.4f, -1.7f}},  {"tree", {-7.2f, -2.1f}},  {"bush", {4.6f, -2.8f}},
        {"fern", {-5.9f, -2}},     {"mushroom", {-8.3f, -2}}, {"daisy", {-3.2f, -2.7f}},
        {"poppy", {-2.6f, -2.9f}}, {"daisy", {2.8f, -3}},     {"stone", {7.4f, -2.5f}},
        {"fern", {8.4f, -2.5f}},   {"tree", {10.6f, -2.7f}}};
    for (const auto& [plant, position] : plants)
        AddPicture(root, fmt::format("forest/plants/{}", plant), position, -10);
}

// Makes a body without a collider. The caller must add one that fits its own shape, as AddVerozero
// does with a circle and AddLetter with a box.
Ref<SceneObject> AddThrowable(const Ref<SceneObject>& root, const char* name, Vec2 position) {
    const auto object = root->AddChild(name, position);
    // Without this, a throw or a bump could leave a face or a letter lying on its side.
    object->Add<Body>()->SetRotationFrozen(true);
    object->Get<Body>()->SetDrag(1.5f);
    // Sorts the object as one whole at 10, so that the orders 0 to 2 of a creature's parts count
    // only among themselves.
    object->Add<SortingGroup>(10);
    object->Add<Throwable>();
    return object;
}

void AddVerozero(const Ref<SceneObject>& root, const char* name, const char* body,
                 const char* mouth, Vec2 position, Vec2 look) {
    const auto creature = AddThrowable(root, name, position);
    creature->Add<CircleCollider>(0.82f);
    AddPicture(creature, body, {}, 0);
    // The eyes lie at -0.18 and 0.3, so their middle is x = 0.06, which is also where the mouth
    // goes.
    for (const float x : {-0.18f, 0.3f}) {
        AddPicture(creature, "verozeros/face/eye", {x, 0.14f}, 1);
        // Both pupils shift by the same amount. A look of (0.07, -0.02) puts the right one at
        // (0.37, 0.12), over an eye at (0.3, 0.14).
        AddPicture(creature, "verozeros/face/pupil", Vec2(x, 0.14f) + look, 2);
    }
    AddPicture(creature, mouth, {0.06f, -0.3f}, 1);
}

void AddLetter(const Ref<SceneObject>& root, const char* letter, Vec2 position) {
    const auto object = AddThrowable(root, letter, position);
    const auto text = object->Add<WorldText>(letter, 22);
    text->SetFont(Font::bold);
    text->SetColor(Theme::ink);
    text->style().outline = TextStyle::Outline{Theme::paper};
    // Measured only after the font is set, since bold letters have other bounds. The box follows
    // the ink, with a margin of 0.1, so a low letter such as "o" does not get a collider as tall
    // as a line.
    const Rect ink = text->localInkBounds().Grown(0.1f);
    object->Add<BoxCollider>(ink.size(), ink.center());
}

void AddNamePanel() {
    const auto canvas = CreateCanvas("Canvas");
    const auto panel = AddColumnPanel(canvas, "Panel", Place::TopRight({380, 0}, {28, 28}));
    const auto title = AddTitle(panel, "Title", {}, "Hello!");
    const auto field = AddTextField(panel, "Name", Place::Wide(), {.placeholder = "Your name"});
    const auto list = AddScrollList(panel, "Friends", Place::Wide(150));
    for (const char* friendsName : {"Dora", "Dovo", "Duvu", "Zivu", "Zedor", "Zevo", "Tumo"}) {
        AddLabel(list->content, friendsName, Place::Wide(40), {.text = friendsName});
    }
    // The field is read when the button is pressed, not when the handler is made, so with "Ada"
    // typed the title becomes "Hello, Ada!".
    AddRoundButton(canvas, "Greet", Place::BottomRight({120, 120}, {28, 20}),
                   {.icon = "ui/icons/play"})
        ->onClick.Subscribe(title,
                            [=] { title->SetText(fmt::format("Hello, {}!", field->text())); });
}

const TestScene sample("Sample", [] {
    const auto camera = SceneObject::Create("Camera");
    camera->tag = Camera::mainTag;
    // Set back along z, because the page and its pictures lie at z = 0.
    camera->SetPosition({0, 0, -10});
    camera->Add<Camera>();

    const auto page = SceneObject::Create("Page");
    AddBackdrop(page);
    AddGround(page);
    // The ground here is at -3 and the collider's radius is 0.82, so a centre at -2 leaves a gap
    // of 0.18. The creature starts just above the ground, not inside it.
    AddVerozero(page, "Orange", "verozeros/bodies/dora", "verozeros/face/open", {-1.5f, -2},
                {0.07f, -0.02f});
    AddVerozero(page, "Red", "verozeros/bodies/zedor", "verozeros/face/smile", {-4.9f, -1},
                {0.07f, -0.05f});
    AddLetter(page, "o", {0.3f, -2});
    AddLetter(page, "u", {1.8f, -2});
    AddNamePanel();
});

}  // namespace
