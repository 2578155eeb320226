/*
 * Checks sprites from the file they come from to the pixels they put on the screen. Some tests ask
 * a sprite or its texture page directly, while those on fills, slicing and tiling change one
 * renderer again and again and look at the picture after each change. The page tests compare loads
 * at reduced detail with a full load, in their bytes and in the memory they take at their peak.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/texture_data.h"
#include "tests/platform/render/picture_test.h"

namespace {

using SpriteTest = PictureTest;
using Method = Sprite::Fill::Method;

TEST_F(SpriteTest, KnowsWhatItsFileSays) {
    const Sprite grass("basic/terrain/grass");
    EXPECT_EQ(grass.name(), "grass");
    EXPECT_EQ(grass.size(), Vec2(240, 80));
    EXPECT_NEAR(grass.bounds().max.y, 0.24f, 1e-5f);
    EXPECT_TRUE(grass.repeats());
    EXPECT_EQ(grass.AlphaAt({0.4f, 0.98f}), 0);
    EXPECT_EQ(grass.AlphaAt({0.4f, 0.6f}), 1);
    EXPECT_EQ(Sprite("basic/shapes/circle").texture(), Sprite("basic/shapes/glow").texture());

    EXPECT_FALSE(Sprite::Find("nowhere/nothing"));
    EXPECT_THAT([] { Sprite("basic/nothing"); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("basic/nothing")));
}

TEST_F(SpriteTest, ItsOutlineFollowsWhatIsOpaque) {
    const Sprite circle("basic/shapes/circle");
    ASSERT_EQ(circle.outlines().size(), 1u);
    EXPECT_THAT(circle.outlines()[0].size(), testing::AllOf(testing::Ge(8u), testing::Le(32u)));
    // Measures the corners of the outline, which must lie on the circle of radius 0.5 to within
    // 0.02.
    for (const Vec2 point : circle.outlines()[0]) EXPECT_NEAR(glm::length(point), 0.5f, 0.02f);
}

TEST_F(SpriteTest, FillsShowTheirShare) {
    // The quarters that show: top right, bottom right, bottom left, top left.
    const std::pair<Sprite::Fill, std::string> cases[] = {
        {{.amount = 0}, "...."},
        {{.amount = 0.25f}, "#..."},
        {{.amount = 0.75f}, "###."},
        {{.amount = 0.5f, .reversed = true}, "..##"},
        {{.amount = 0.5f, .startAngle = 0}, ".##."},
        {{.method = Method::Horizontal, .amount = 0.5f}, "..##"},
        {{.method = Method::Vertical, .amount = 0.5f, .reversed = true}, "#..#"},
    };
    const auto square = AddSquare(red);
    // By default a fill turns clockwise from the top, so 0.25 shows the top right quarter.
    // Reversed, a half takes the top left and bottom left; with a start angle of 0 it begins at
    // the right and takes the two lower quarters. Horizontal fills from the left, and a reversed
    // vertical one from the top.
    for (const auto& [fill, expected] : cases) {
        square->SetFill(fill);
        std::string quarters;
        for (const Vec2 at : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            quarters += Seen(at.x * 0.9f, at.y * 0.9f).r > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected);
    }
}

TEST_F(SpriteTest, SlicingKeepsCornersAndTilingRepeats) {
    const auto panel = SceneObject::Create("Panel")->Add<SpriteRenderer>("basic/shapes/rounded");
    panel->SetSize({8, 8});
    EXPECT_THAT(Seen(3.7f, 3.7f), Looks(Color::black));
    // Stretching enlarges the rounded corner along with the panel, which leaves (3.7, 3.7) empty.
    // Slicing keeps the corner small, so the same point is covered.
    panel->SetSize({8, 8}, SpriteRenderer::Mode::Sliced);
    EXPECT_THAT(Seen(3.7f, 3.7f), Looks(Color::white));

    panel->SetSprite("basic/shapes/circle");
    // Tiles of one unit start at the lower left corner (-1.25, -1). The second of the upper row is
    // centred on (0.25, 0.5), four tiles meet at (-0.25, 0), and the third column is cut off at x
    // = 1.25, before 1.4.
    panel->SetSize({2.5f, 2}, SpriteRenderer::Mode::Tiled);
    EXPECT_THAT(Seen(0.25f, 0.5f), Looks(Color::white));
    EXPECT_THAT(Seen(-0.25f, 0), Looks(Color::black));
    EXPECT_THAT(Seen(1.4f, 0.5f), Looks(Color::black));
}

TEST_F(SpriteTest, APageLoadedWithLessDetailIsTheWholePageHalved) {
    // Sprites of odd sizes, and one whose edges go on into its margin, which lie closest to their
    // neighbours.
    const Texture::Data& page = Sprite("book/pages/veil").texture()->data();
    const std::vector<std::uint8_t> whole = page.load(0);
    for (const int halvings : {1, 2, 3}) {
        int width = page.width, height = page.height;
        EXPECT_TRUE(page.load(halvings) == Halve(whole, width, height, halvings)) << halvings;
    }
}

TEST_F(SpriteTest, APageLoadedWithLessDetailNeverHoldsItsSpritesAtFullDetailAllAtOnce) {
    if (freedMemoryStays) GTEST_SKIP() << "Freed memory stays resident under the sanitizer";
    // Three large drawings, which a page halved once holds in a quarter of their bytes. Beside
    // the page, the sprites being decoded hold at most the decoders' budget, in megabytes.
    const Texture::Data& page = Sprite("level/straw/tube").texture()->data();
    constexpr double decodingBudget = 8, allowance = 1;
    // Four bytes a pixel, in megabytes: a page of 2048 by 2048 would take 4 once halved, and the
    // limit would be 4 + 8 + 1 = 13.
    const double pageBytes = 4.0 * (page.width / 2) * (page.height / 2) / (1 << 20);
    // What a first load sets up once, such as the helpers' heaps, stays.
    page.load(1);
    // Without this the peak could stem from earlier work, and the difference below would say
    // nothing about this load.
    if (!Residence::SetBack()) GTEST_SKIP() << "The kernel cannot set back its peak";
    const Residence before = Residence::Read();
    const std::vector<std::uint8_t> pixels = page.load(1);
    EXPECT_LE(Residence::Read().most - before.now, pageBytes + decodingBudget + allowance);
}

TEST_F(SpriteTest, OnlyWholePicturesDecode) {
    AddSquare(red);
    const auto file = temporaryFolder() / "shot.png";
    Graphics::Screenshot(file);
    std::ostringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    const auto texture = Texture::Decode(bytes.view());
    ASSERT_TRUE(texture);
    EXPECT_THAT(texture->PixelAt(100, 100), Looks(red));
    // Sixty bytes hold the PNG signature and header but not the whole picture, so a good beginning
    // is not enough.
    EXPECT_FALSE(Texture::Decode(bytes.view().substr(0, 60)));
    EXPECT_FALSE(Texture::Decode("<html>"));
}

}  // namespace
