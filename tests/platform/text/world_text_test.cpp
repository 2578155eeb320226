/*
 * Draws texts for real and compares the pixels with what the texts say of themselves, then watches
 * how their glyphs come to be. Glyphs live in one atlas shared by all texts. They are rendered
 * either within a frame, which the atlas counts, or by a loader on its own thread, and most tests
 * here check which of the two happened. Tests that depend on that thread poll it for a limited
 * number of short waits, so a stuck thread fails them instead of hanging them.
 */
#include "platform/text/world_text.h"

#include <chrono>
#include <thread>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/scene/template.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/glyph_loader.h"
#include "tests/harness/app_test.h"

namespace {

class WorldTextTest : public AppTest {
protected:
    WorldTextTest() {
        // Ten units back, so that texts in the plane z = 0 are in view. The black background keeps
        // every undrawn pixel below the threshold in DrawnBounds.
        camera->sceneObject()->SetPosition(Vec3(0, 0, -10));
        camera->backgroundColor = Color::black;
    }

    /// Round the red pixels of the screen, in the world.
    Rect DrawnBounds() const {
        const std::shared_ptr<Texture> shot = Graphics::Capture();
        // Empty until the first pixel is found, so that the rectangle begins at that pixel and not
        // at some default corner.
        std::optional<Rect> bounds;
        for (int y = 0; y < shot->height(); ++y) {
            for (int x = 0; x < shot->width(); ++x) {
                if (shot->PixelAt(x, y).r < 0.5f) continue;
                // Rows of the picture count from the top and screen points from the bottom; the
                // half puts the point in the pixel's centre. With a height of 600, row 0 becomes
                // 599.5.
                const Vec2 point(x + 0.5f, shot->height() - y - 0.5f);
                bounds = bounds.value_or(Rect{point, point}).Including(point);
            }
        }
        // value() throws if no pixel was red, so a blank screen fails the test. Braces evaluate
        // from left to right, which is why the second use needs no check.
        return {camera->ScreenToPlane(bounds.value().min), camera->ScreenToPlane(bounds->max)};
    }

    void ExpectDrawnIn(const Rect& expected) const {
        constexpr float twoPixels = 0.03f;
        const Rect drawn = DrawnBounds();
        EXPECT_LT(glm::distance(drawn.min, expected.min), twoPixels);
        EXPECT_LT(glm::distance(drawn.max, expected.max), twoPixels);
    }

    // Made before the constructor's body runs, which already moves it.
    Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(WorldTextTest, IsDrawnWhereItIsMeasured) {
    const Ref<SceneObject> word = SceneObject::Create("Word");
    word->SetPosition(2, 1);
    word->SetLocalScale(2);
    const Ref<WorldText> text = word->Add<WorldText>("Åg", 15);
    // Size 15 gives letters of size 1.5 in the world. The local bounds leave out the object's
    // scale of 2, which bounds() includes.
    EXPECT_NEAR(text->localBounds().width(), Font::normal.Advance("Åg", 1.5f), 1e-4);
    ExpectDrawnIn(text->bounds());

    // The font and the rim change after a first drawing, so the measure and the picture must both
    // follow.
    text->SetFont(Font::thin);
    text->style().outline = {.width = 0.1f};
    ExpectDrawnIn(text->bounds());
}

TEST_F(WorldTextTest, StrokesThatCrossLeaveNoHole) {
    // The font draws the bar of a "t" across its stem, and this column runs through both.
    const Typeface::Field field = Typeface::Render(Font::bold, 't', 0);
    const auto isInk = [&](int x, int y) { return field.pixels[y * field.width + x] >= 128; };
    int top = 0, stem = 0;
    // Runs along each row from the left, from the top row down. The column returns to 0 after the
    // last one, and that adds a row, so the search ends at the leftmost ink of the highest row
    // that has any.
    while (!isInk(stem, top)) {
        stem = (stem + 1) % field.width;
        top += stem == 0;
    }
    // Far enough from the corner that the soft edge of the stroke is not taken for a hole.
    constexpr int inwards = 5;
    for (int y = top + inwards; y < field.height / 2; ++y)
        EXPECT_TRUE(isInk(stem + inwards, y)) << y;
}

TEST_F(WorldTextTest, SurvivesTheAtlasGrowing) {
    const Ref<WorldText> text = SceneObject::Create("Word")->Add<WorldText>("Tj", 30);
    const auto first = text->block().picture().texture;
    // New letters are added until the atlas has to replace its texture; the text above was laid
    // out with the old one.
    for (char32_t letter = 'A'; GlyphAtlas::shared().texture() == first; ++letter) {
        GlyphAtlas::shared().Find(Font::bold, letter, 0.2f);
    }
    // Read after the filling and before the drawing, so that any later increase comes from the
    // text itself. Its glyphs should have moved to the new texture as they were.
    const int rendered = GlyphAtlas::shared().renderedInFrames();
    ExpectDrawnIn(text->bounds());
    EXPECT_NE(text->block().picture().texture, first);
    EXPECT_EQ(GlyphAtlas::shared().renderedInFrames(), rendered) << "A glyph was rendered again";
}

TEST_F(WorldTextTest, BehindACoverItsGlyphsAreRenderedBesideTheFrames) {
    const Ref<WorldText> text = SceneObject::Create("Word")->Add<WorldText>("Ka", 15);
    text->style().outline = TextStyle::Outline{};
    const GlyphAtlas& atlas = GlyphAtlas::shared();
    // As behind the shut curtain.
    const auto drawHidden = [] {
        Graphics::HideBehind(1);
        Graphics::DrawToWindow();
    };
    drawHidden();
    EXPECT_EQ(atlas.renderedInFrames(), 0) << "A frame that nobody saw rendered a glyph";
    // About two seconds at most. Each round draws another hidden frame, as a running app would,
    // while the loader works.
    for (int frame = 0; frame < 120 && !text->block().picture(true).isWhole; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        drawHidden();
    }
    EXPECT_EQ(atlas.renderedInFrames(), 0);
    EXPECT_TRUE(text->block().picture(true).isWhole);
    // This frame is seen, and finds every glyph ready.
    ExpectDrawnIn(text->bounds());
    EXPECT_EQ(atlas.renderedInFrames(), 0);

    // A captured frame has to be right at once, so the new letter is rendered within it rather
    // than left to the thread.
    text->SetText("Kaj");
    ExpectDrawnIn(text->bounds());
    // The "j" and its rim.
    EXPECT_EQ(atlas.renderedInFrames(), 2) << "What is seen waited for the glyphs' thread";
}

/// The frames of the window, one after another, each seen: what a text adds to each.
class WindowFrames final : public DrawList {
public:
    const Camera* camera() const override { return nullptr; }
    bool isLive() const override { return true; }
    void Add(const Mesh& mesh, const Mat4&, const std::shared_ptr<Texture>&, Color,
             const Material*) override {
        // Set and not summed: the count is that of the latest mesh, at four vertices a quad.
        quads = mesh.vertices.size() / 4;
    }
    void PushMask(const Mesh&, const Mat4&, const std::shared_ptr<Texture>&) override {}
    void PopMask() override {}

    /// Of the latest frame; none if it drew nothing.
    std::size_t Draw(const TextBlock& text) {
        // A text that draws nothing need not call Add, and the count of an earlier frame would
        // remain.
        quads = 0;
        text.Draw(*this, Mat4(1));
        return quads;
    }
    /// Frames until the text shows as many quads, as the display shows them.
    bool DrawUntil(const TextBlock& text, std::size_t count) {
        for (int frame = 0; frame < 120; ++frame) {
            if (Draw(text) == count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }

private:
    std::size_t quads = 0;
};

TEST_F(WorldTextTest, InTheWindowATextShowsWholeOnceItsGlyphsAreRenderedBesideTheFrames) {
    TextBlock text;
    text.text = "Ka";
    text.style.outline = TextStyle::Outline{};
    const GlyphAtlas& atlas = GlyphAtlas::shared();
    WindowFrames frames;
    // Drawing is all or nothing here, and this first attempt is also what asks for the glyphs.
    EXPECT_EQ(frames.Draw(text), 0u) << "A text showed with letters missing";
    // Each letter, and its rim.
    EXPECT_TRUE(frames.DrawUntil(text, 4));
    EXPECT_EQ(atlas.renderedInFrames(), 0) << "A frame in the window rendered a glyph";

    // It shows as it was until the new letter is there, and then at once as it is.
    text.text = "Kaj";
    std::size_t first = frames.Draw(text);
    // The thread may or may not have finished by now. Two letters with rims make 4 quads and three
    // make 6; a 5 would mean a letter without its rim.
    EXPECT_TRUE(first == 4 || first == 6) << first;
    EXPECT_TRUE(frames.DrawUntil(text, 6));
    EXPECT_EQ(atlas.renderedInFrames(), 0);

    // One prepared beforehand shows whole in its first frame: its glyphs are rendered before
    // those asked for after them.
    TextBlock prepared, later;
    // Neither text has an outline, so each letter is one quad.
    prepared.text = "Wu";
    later.text = "x";
    prepared.PrepareGlyphs();
    EXPECT_TRUE(frames.DrawUntil(later, 1));
    EXPECT_EQ(frames.Draw(prepared), 2u);
    EXPECT_EQ(atlas.renderedInFrames(), 0);
}

TEST_F(WorldTextTest, GlyphsRenderedOnTheirOwnThreadAreTheSameToTheByte) {
    const std::vector<GlyphLoader::Key> glyphs = {{Font::Weight::Bold, U'a', 0},
                                                  {Font::Weight::Normal, U'g', 5},
                                                  {Font::Weight::Thin, U'W', 2},
                                                  {Font::Weight::Bold, U'\u00e9', 16}};
    // A loader of its own, so nothing that the shared atlas asks for gets in between.
    GlyphLoader loader;
    const auto allReady = [&] {
        // Asking whether a glyph is ready is also what orders it. The count visits every key,
        // whereas a search that stopped at the first missing one would order them one at a time.
        return std::ranges::count_if(glyphs, [&](const auto& key) {
                   return loader.IsReady(key);
               }) == std::ssize(glyphs);
    };
    for (int i = 0; i < 200 && !allReady(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const auto& [weight, character, rim] : glyphs) {
        // If the time ran out there is no field, and the test stops here with the character's
        // code.
        const std::optional<Typeface::Field> field = loader.Take({weight, character, rim});
        ASSERT_TRUE(field) << static_cast<int>(character);
        // The same glyph rendered on the test's own thread, as the measure.
        const Typeface::Field own = Typeface::Render(Font(weight), character, rim);
        EXPECT_EQ(field->pixels, own.pixels) << static_cast<int>(character);
        EXPECT_EQ(field->area, own.area);
        EXPECT_EQ(field->width, own.width);
    }
}

TEST_F(WorldTextTest, TheAtlasGrowsOnlyWhenWhatIsShownAtOnceFillsIt) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    // Asks for new letters until the texture is replaced, and returns the side of the new one.
    const auto fill = [&] {
        const auto first = atlas.texture();
        for (char32_t letter = 'A'; atlas.texture() == first; ++letter) {
            atlas.Find(Font::bold, letter, 0.2f);
        }
        return atlas.texture()->width();
    };
    const int side = atlas.texture()->width();
    // After this pause the first overflow gets a fresh texture of the same side. The second
    // follows with no time in between, so all those letters count as in use and the side doubles.
    RunFor(11);
    EXPECT_EQ(fill(), side);
    EXPECT_EQ(fill(), 2 * side);
}

TEST_F(WorldTextTest, AThousandLettersTakeOneDrawCall) {
    const Ref<SceneObject> original = SceneObject::Create("Letter");
    original->Add<WorldText>("a", 3)->style().outline = TextStyle::Outline{};
    // The original is the first letter, so 999 copies make a thousand.
    for (int i = 1; i < 1000; ++i) {
        const Ref<WorldText> copy = Clone(original)->Get<WorldText>();
        // Forty in a row. The division is between integers and gives the row: number 85 is in
        // column 5 of row 2.
        copy->sceneObject()->SetPosition(i % 40 * 0.2f, i / 40 * 0.15f);
        copy->SetText(std::string(1, 'a' + i % 5));
        copy->SetFont(i % 2 ? Font::bold : Font::thin);
        // The number spills into blue and green and leaves red full, which DrawnBounds relies on.
        // Neither font, letter, rim nor colour may split the call.
        copy->SetColor(Color::Rgb(0xff0000 + i));
    }
    // Columns 0 to 39 span 7.8 units, so this shows that the letters were really spread out. It
    // also draws the frame whose calls are counted next.
    EXPECT_GT(DrawnBounds().width(), 7);
    EXPECT_EQ(Graphics::drawCalls(), 1);
}

}  // namespace
