/*
 * Checks what a canvas draws, in which order and with which alpha, mostly without rendering. A
 * canvas is drawn into a Recorder, which turns each call into a short string, so that a whole
 * hierarchy can be compared with a list. One test renders a real picture instead and compares its
 * pixels with the results of picking. The boxes have different widths because the width is what
 * identifies them in the recorded list.
 */
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/ui/graphics/mask.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using testing::ElementsAre;

/// Notes each mesh by its width on the screen and its alpha, and each mask by brackets.
class Recorder final : public DrawList {
public:
    std::vector<std::string> drawn;

    const Camera* camera() const override { return nullptr; }
    void Add(const Mesh& mesh, const Mat4& toWorld, const std::shared_ptr<Texture>&, Color tint,
             const Material*) override {
        drawn.push_back(
            fmt::format("{:.0f} {}", mesh.bounds().Transformed(toWorld).width(), tint.a));
    }
    void PushMask(const Mesh&, const Mat4&, const std::shared_ptr<Texture>&) override {
        drawn.push_back("[");
    }
    void PopMask() override { drawn.push_back("]"); }
};

// Counts how often its mesh is built, so that a needless rebuild shows up as a number although the
// drawing would look the same.
class CountingGraphic final : public Graphic {
public:
    int builds = 0;

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override {
        ++builds;
        mesh.AddQuad(rect, {});
    }
};

class UiDrawingTest : public UiTest {
protected:
    static Ref<Image> AddBox(const UiParent& parent, float width, Vec2 offset = {}) {
        return AddImage(parent, "Box", Place::Center({width, 10}, offset));
    }

    static std::vector<std::string> Drawn(const Ref<Canvas>& which) {
        Recorder recorder;
        which->Draw(recorder);
        return recorder.drawn;
    }
};

TEST_F(UiDrawingTest, FollowsTheHierarchyAndItsGroups) {
    const auto group = AddGroup(canvas, "Group");
    group->SetAlpha(0.5f);
    const auto page = AddRect(group, "Page")->sceneObject()->Add<Canvas>();
    // Box 2 sits inside box 1 and has an alpha of its own, which multiplies with the group's: 0.5
    // * 0.5 = 0.25. Box 1 gets the group's 0.5 alone.
    AddBox(AddBox(page, 1), 2)->SetAlpha(0.5f);
    const auto last = AddBox(canvas, 3);
    EXPECT_THAT(Drawn(canvas), ElementsAre("1 0.5", "2 0.25", "3 1"));
    EXPECT_THAT(Drawn(page), ElementsAre());

    last->sceneObject()->SetAsFirstSibling();
    EXPECT_THAT(Drawn(canvas), ElementsAre("3 1", "1 0.5", "2 0.25"));

    // A nested canvas is drawn as part of the outer one until it overrides sorting. From then on
    // it must be drawn by itself, yet it still takes the alpha of the group above it.
    page->SetOverridesSorting(true);
    EXPECT_THAT(Drawn(canvas), ElementsAre("3 1"));
    EXPECT_THAT(Drawn(page), ElementsAre("1 0.5", "2 0.25"));

    page->SetOverridesSorting(false);
    page->SetEnabled(false);
    last->sceneObject()->DestroyNow();
    EXPECT_THAT(Drawn(canvas), ElementsAre());
}

TEST_F(UiDrawingTest, AMaskSkipsWhatLiesOutsideIt) {
    const auto mask = AddBox(canvas, 100)->sceneObject()->Add<Mask>();
    AddBox(mask, 1);
    // The mask reaches from -5 to 5 vertically and this box from 45 to 55, so it is left out of
    // the list altogether.
    AddBox(mask, 2, {0, 50});
    EXPECT_THAT(Drawn(canvas), ElementsAre("100 1", "[", "1 1", "]"));
    mask->showsGraphic = false;
    EXPECT_THAT(Drawn(canvas), ElementsAre("[", "1 1", "]"));
}

TEST_F(UiDrawingTest, WhatIsPickedIsWhatIsSeenThroughACamera) {
    const Ref<Camera> camera = AddCamera({50, 0, -10});
    camera->orthographic = false;
    camera->backgroundColor = Color::black;
    const auto card =
        AddRect(CreateCanvas("Table", {.camera = camera}), "Card", Place::Center({500, 400}));
    card->sceneObject()->Add<Mask>();
    card->sceneObject()->SetLocalEulerAngles({30, 50, 10});
    // The image sticks out 300 beyond the card's right edge, so drawing and picking must both
    // apply the tilted mask to agree.
    AddImage(card, "Face", Place::Fill({.left = 100, .right = -300}));

    const auto picture = Graphics::Capture();
    int seen = 0, disagreeing = 0;
    for (int y = 10; y < 720; y += 20) {
        for (int x = 10; x < 1280; x += 20) {
            const bool white = picture->PixelAt(x, y).r > 0.5f;
            seen += white;
            // Picture rows count from the top and screen points from the bottom. Row 10 has its
            // centre at 719.5 - 10 = 709.5.
            disagreeing += white != static_cast<bool>(Ui::Pick({x + 0.5f, 719.5f - y}));
        }
    }
    // Without this, an empty picture and a Pick that finds nothing would agree everywhere and
    // pass.
    EXPECT_GT(seen, 100);
    EXPECT_LE(disagreeing, 2);  // On the very edge.
}

TEST_F(UiDrawingTest, APressSquashesAllOfAButton) {
    const auto button = AddBox(canvas, 200)->sceneObject()->Add<Button>();
    AddBox(button, 100);
    FingerDown("Box");
    RunFor(0.2);
    // The press scales the button to 0.93, giving 200 * 0.93 = 186, and the box inside it shrinks
    // by the same factor to 93.
    EXPECT_THAT(Drawn(canvas), ElementsAre("186 1", "93 1"));
}

TEST_F(UiDrawingTest, AMeshIsBuiltAgainOnlyForANewSizeOrOnRequest) {
    const auto graphic = AddRect(canvas, "Custom")->sceneObject()->Add<CountingGraphic>();
    const auto buildsAfterDrawing = [&] {
        Drawn(canvas);
        return graphic->builds;
    };
    EXPECT_EQ(buildsAfterDrawing(), 1);
    graphic->SetAlpha(0.5f);
    // Neither alpha nor position affects the mesh, so the count stays at 1. A new width does, as
    // the quad is made from the rectangle.
    graphic->uiRect()->SetAnchoredPosition({5, 5});
    EXPECT_EQ(buildsAfterDrawing(), 1);
    graphic->uiRect()->SetWidth(50);
    EXPECT_EQ(buildsAfterDrawing(), 2);
    graphic->Redraw();
    EXPECT_EQ(buildsAfterDrawing(), 3);
}

}  // namespace
