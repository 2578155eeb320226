#include <bit>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/render/atlas.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/parallax.h"
#include "platform/render/sorting_group.h"
#include "platform/render/texture_data.h"
#include "platform/render/unseen_art.h"
#include "platform/scene/resources.h"
#include "platform/text/world_text.h"
#include "platform/ui/widgets/elements.h"
#include "tests/platform/render/picture_test.h"

namespace {

using GraphicsTest = PictureTest;

TEST_F(GraphicsTest, SortsByLayerThenOrderThenDistanceThenAge) {
    Renderer::SetSortingLayers({"Back", "Default", "Front"});
    const auto older = AddSquare(red), newer = AddSquare(green);
    EXPECT_THAT(Seen(), Looks(green));
    older->sceneObject()->SetPosition({0, 0, -1});
    EXPECT_THAT(Seen(), Looks(red));
    newer->sortingOrder = 1;
    EXPECT_THAT(Seen(), Looks(green));
    newer->SetSortingLayer("Back");
    EXPECT_THAT(Seen(), Looks(red));
    older->SetEnabled(false);
    EXPECT_THAT(Seen(), Looks(green));
    EXPECT_THROW(newer->SetSortingLayer("Middle"), ArgumentError);
}

TEST_F(GraphicsTest, AGroupSortsAsOne) {
    const auto creature = SceneObject::Create("Creature");
    const auto eye = AddSquare(red, 2, creature);
    eye->sortingOrder = 10;
    AddSquare(green)->sortingOrder = 5;
    EXPECT_THAT(Seen(), Looks(red));
    const auto group = creature->Add<SortingGroup>();
    EXPECT_THAT(Seen(), Looks(green));
    eye->sceneObject()->SetParent({});
    EXPECT_THAT(Seen(), Looks(red));
    eye->sceneObject()->SetParent(creature);
    EXPECT_THAT(Seen(), Looks(green));
    group->DestroyComponentNow();
    EXPECT_THAT(Seen(), Looks(red));
}

TEST_F(GraphicsTest, MasksNestAndEnd) {
    const auto outer = SceneObject::Create("Outer");
    outer->SetLocalScale(4);
    outer->Add<SpriteMask>("basic/shapes/circle");
    AddSquare(red, 10, outer);
    const auto inner = outer->AddChild("Inner", {0.5f, 0});
    inner->Add<SpriteMask>("basic/shapes/square")->sortingOrder = 1;
    AddSquare(green, 10, inner);
    AddSquare(blue, 1)->sceneObject()->SetPosition(4, 4);

    EXPECT_THAT(Seen(-1, 0), Looks(red));
    EXPECT_THAT(Seen(1, 0), Looks(green));
    EXPECT_THAT(Seen(3, 0), Looks(Color::black));
    EXPECT_THAT(Seen(-1.8f, 1.8f), Looks(Color::black));
    EXPECT_THAT(Seen(4, 4), Looks(blue));
}

TEST_F(GraphicsTest, BlendsAndAddsLight) {
    AddSquare(red);
    const auto top = AddSquare(blue.WithAlpha(0.5f));
    EXPECT_THAT(Seen(), Looks(Color{0.5f, 0, 0.5f}));
    top->material.additive = true;
    EXPECT_THAT(Seen(), Looks(Color{1, 0, 0.5f}));
}

TEST_F(GraphicsTest, EachMaterialHasItsOwnValues) {
    const auto open = AddSquare(red), closed = AddSquare(green);
    open->material = {.shader = "Curtain", .floats = {{"_Cutoff", 2}, {"_Sharpness", 200}}};
    closed->material = {.shader = "Curtain"};
    closed->sceneObject()->SetPosition(3, 0);
    EXPECT_THAT(Seen(0.9f, 0.9f), Looks(Color::black));
    EXPECT_THAT(Seen(3, 0), Looks(green));

    open->material = {.shader = "Sway", .floats = {{"_Speed", Math::pi / 2}}};
    RunFor(1);
    EXPECT_THAT(Seen(1.15f, 0.9f), Looks(red));
    EXPECT_THAT(Seen(1.15f, -0.9f), Looks(Color::black));

    ExpectError("Misspelt");
    open->material.shader = "Misspelt";
    EXPECT_THAT(Seen(), Looks(red));
}

TEST_F(GraphicsTest, ACameraDrawsItsLayersIntoATextureTheRightWayUp) {
    const auto hidden = AddSquare(red)->sceneObject();
    hidden->SetLayer(7);
    hidden->SetPosition(4, 4);
    const auto second = AddCamera();
    second->cullingMask = LayerMask::Of(7);
    second->backgroundColor = blue;
    second->targetTexture = Texture::Create(100, 100);
    camera->cullingMask = ~second->cullingMask;
    SceneObject::Create("Monitor")
        ->Add<SpriteRenderer>(Sprite::FromTexture(second->targetTexture))
        ->SetSize({5, 5});

    EXPECT_THAT(Seen(2, 2), Looks(red));
    EXPECT_THAT(Seen(2, -2), Looks(blue));
    EXPECT_THAT(Seen(4, 4), Looks(Color::black));
}

TEST_F(GraphicsTest, ATargetThatSawNothingShowsWhatIsBehindItUntilItSeesSomething) {
    AddSquare(green, 10)->sortingOrder = -1;
    const auto seen = AddSquare(red)->sceneObject();
    seen->SetLayer(7);
    const auto second = AddCamera();
    second->cullingMask = LayerMask::Of(7);
    second->backgroundColor = Color::clear;
    second->targetTexture = Texture::Create(100, 100);
    camera->cullingMask = ~second->cullingMask;
    SceneObject::Create("Film")
        ->Add<SpriteRenderer>(Sprite::FromTexture(second->targetTexture))
        ->SetSize({10, 10});

    struct Case {
        bool shown;
        Color background, expected;
    };
    for (const auto& [shown, background, expected] :
         {Case{false, Color::clear, green}, Case{true, Color::clear, red},
          Case{false, Color::clear, green}, Case{false, blue, blue}}) {
        seen->SetActive(shown);
        second->backgroundColor = background;
        EXPECT_THAT(Seen(), Looks(expected));
        EXPECT_THAT(Seen(3, 3), Looks(background.a > 0 ? background : green));
    }
}

TEST_F(GraphicsTest, WritingToATextureShowsInTheNextPicture) {
    const auto quad = SceneObject::Create("Quad")->Add<MeshRenderer>();
    quad->texture = Texture::Create(1, 2);
    quad->mesh.AddQuad({{-2, -2}, {2, 2}}, {{0, 1}, {1, 0}});
    EXPECT_THAT(Seen(0, -1.5f), Looks(Color::black));
    quad->texture->Write(0, 1, 1, 1, std::array<std::uint8_t, 4>{0, 255, 0, 128});
    EXPECT_THAT(Seen(0, -1.5f), Looks(Color{0, 0.5f, 0}));
    EXPECT_THAT(Seen(0, 1.5f), Looks(Color::black));
}

TEST_F(GraphicsTest, PerspectiveAgreesWithTheCamerasConversions) {
    camera->orthographic = false;
    camera->sceneObject()->SetEulerAngles({5, -10, 0});
    AddSquare(red, 0.6f)->sceneObject()->SetPosition(2, 1);
    EXPECT_THAT(Seen(2, 1), Looks(red));
    EXPECT_THAT(Seen(2.6f, 1), Looks(Color::black));
    const Vec2 back = camera->ScreenToPlane(camera->WorldToScreen({2, 1, 0}));
    EXPECT_LT(glm::distance(back, Vec2(2, 1)), 1e-3f);
}

TEST_F(GraphicsTest, ParallaxFollowsTheCameraInPart) {
    AddSquare(red, 1)->sceneObject()->Add<Parallax>(Vec2(0.75f, 0));
    camera->sceneObject()->SetPosition(8, 2);
    EXPECT_THAT(Seen(6, 0), Looks(red));
    camera->sceneObject()->SetPosition(0, 0);
    EXPECT_THAT(Seen(0, 0), Looks(red));
}

TEST_F(GraphicsTest, AThousandSpritesAndLettersTakeAHandfulOfDrawCalls) {
    for (int i = 0; i < 1000; ++i) {
        const auto object = SceneObject::Create("Letter");
        object->SetPosition(i % 10 - 4.5f, i / 100 - 4.5f);
        object->Add<SpriteRenderer>(i % 2 ? "basic/shapes/circle" : "basic/shapes/rounded");
        object->Add<WorldText>(std::string(1, 'a' + i % 26));
    }
    Graphics::Capture();
    EXPECT_THAT(Graphics::drawCalls(), testing::AllOf(testing::Ge(1), testing::Le(3)));

    camera->sceneObject()->SetPosition(100, 0);
    Graphics::Capture();
    EXPECT_EQ(Graphics::drawCalls(), 0);
}

TEST_F(GraphicsTest, TexturesOfManyKindsInOneBatchEachShowTheirOwnPicture) {
    // A batch puts its textures on the units by their kinds, and these come in another order. It
    // holds one kind, and one texture of another: the third kind begins a batch of its own.
    struct Kind {
        Color color;
        int side, halvings;
        bool repeats;
    };
    const Kind kinds[]{{green, 3, 1, false}, {blue, 8, 0, true}, {red, 4, 0, false}};
    for (int i = 0; i < 3; ++i) {
        const Kind& kind = kinds[i];
        auto texture = Texture::Create(kind.side, kind.side);
        texture->data().mipLevels = kind.halvings;
        texture->data().repeatsX = kind.repeats;
        std::vector<std::uint8_t> pixels;
        for (int pixel = 0; pixel < kind.side * kind.side; ++pixel) {
            for (const float channel : {kind.color.r, kind.color.g, kind.color.b, 1.f})
                pixels.push_back(static_cast<std::uint8_t>(channel * 255));
        }
        texture->Write(0, 0, kind.side, kind.side, pixels);
        const auto square = SceneObject::Create("Square");
        square->SetPosition(3.f * i - 3, 0);
        square->Add<SpriteRenderer>(Sprite::FromTexture(texture))->SetSize(Vec2(1));
    }
    for (int i = 0; i < 3; ++i) EXPECT_THAT(Seen(3.f * i - 3, 0), Looks(kinds[i].color)) << i;
    EXPECT_EQ(Graphics::drawCalls(), 2);
}

TEST_F(GraphicsTest, AnyMixOfPagesOfOneKindAndLettersIsDrawnInTheWaysThatTheFirstOnesMade) {
    // A renderer in software compiles code for the kind of texture on each unit of a batch, and a
    // frame that is seen waits for it. Pages of one kind share the units, and the letters of a
    // text take the last, however many there are of each.
    std::vector<Ref<SceneObject>> shown;
    const auto show = [&](int pages, bool withLetter) {
        for (const Ref<SceneObject>& each : shown) each->DestroyNow();
        shown.clear();
        for (int i = 0; i < pages; ++i) {
            // Of sides that are not powers of two, as the pages of art are.
            const int width = 5 + 2 * i;
            auto texture = Texture::Create(width, 7);
            texture->data().mipLevels = 1;
            texture->Write(0, 0, width, 7, std::vector<std::uint8_t>(4 * width * 7, 255));
            shown.push_back(SceneObject::Create("Page"));
            shown.back()->SetPosition(1.5f * i - 3, 0);
            shown.back()->Add<SpriteRenderer>(Sprite::FromTexture(texture))->SetSize(Vec2(1));
        }
        if (withLetter) {
            shown.push_back(SceneObject::Create("Letter"));
            shown.back()->Add<WorldText>("a");
        }
        Graphics::Capture();
        return Graphics::drawKindsMade();
    };
    show(1, false);
    show(2, false);
    const int afterTwo = show(2, true);
    for (const auto& [pages, withLetter] :
         {std::pair{3, true}, {4, false}, {3, false}, {1, true}}) {
        EXPECT_EQ(show(pages, withLetter), afterTwo) << pages << " pages, letter " << withLetter;
        EXPECT_EQ(Graphics::drawCalls(), 1) << pages << " pages, letter " << withLetter;
    }
}

TEST_F(GraphicsTest, NoPageOfTheGamesArtThatDoesNotRepeatHasASideThatIsAPowerOfTwo) {
    // Such a page would be another kind of texture to a software renderer: pages of the two
    // kinds would not share a batch, and the map's pipes took a batch each.
    int pages = 0;
    for (const auto& file : std::filesystem::directory_iterator(Resources::assetFolder() / "art")) {
        if (file.path().extension() != ".atlas") continue;
        std::ifstream index(file.path());
        for (AtlasEntry entry; index >> entry;) {
            const auto sprite = Atlas::Find(entry.path);
            ASSERT_TRUE(sprite) << entry.path;
            const Texture::Data& data = sprite->texture->data();
            if (data.repeatsX || data.repeatsY) continue;
            ++pages;
            for (const int side : {data.width, data.height}) {
                EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(side)))
                    << entry.path << " lies on a page " << data.width << "x" << data.height;
            }
        }
    }
    EXPECT_GT(pages, 100);
}

TEST(GpuTextureTest, AHalvedPageDrawnSmallerThanItsHalvingsKeepsOneForTheShaderKind) {
    // Without any, it would be another kind of texture to a software renderer, which compiles
    // anew for each batch that it joins: a page's kind would change with how small it is drawn.
    Texture::Data data;
    data.width = 256;
    data.height = 64;
    data.mipLevels = 3;
    data.load = [](int) { return std::vector<std::uint8_t>(); };
    data.largestScale = data.smallestScale = 1.f / 16;
    const int halvings = gl::GpuTexture::HalvingsUnseen(data);
    EXPECT_EQ(halvings, 3);
    EXPECT_EQ(gl::GpuTexture::MipLevelsSeen(data, halvings), 1);
    data.mipLevels = 0;
    EXPECT_EQ(gl::GpuTexture::MipLevelsSeen(data, 0), 0) << "A page that is never halved";
}

TEST_F(GraphicsTest, WhatCoversMuchOfTheViewIsNotDrawnWithMoreTexturesThanItNeeds) {
    // Each texture in a batch costs every pixel of it a look. The small ones come first, since
    // textures drawn for the first time are batched as tightly as they can be.
    for (const float size : {1.f, 2.5f}) {
        const auto square = AddSquare(red, size)->sceneObject();
        const auto earth = SceneObject::Create("Earth");
        earth->SetPosition(3, 0);
        earth->Add<SpriteRenderer>("basic/terrain/earth")->SetSize(Vec2(size));
        Graphics::Capture();
        EXPECT_EQ(Graphics::drawCalls(), size > 2 ? 2 : 1) << size;
        square->DestroyNow();
        earth->DestroyNow();
    }
}

/// A picture of one-pixel black and white squares, which counts how often its pixels are loaded.
std::shared_ptr<Texture> Checkers(int& loads, int side = 64) {
    auto texture = Texture::Create(side, side);
    texture->data().mipLevels = 3;
    texture->data().load = [&loads, side](int halvings) {
        ++loads;
        std::vector<std::uint8_t> pixels(4 * side * side, 255);
        for (int i = 0; i < side * side; ++i) {
            if ((i % side + i / side) % 2) std::fill_n(&pixels[4 * i], 3, 0);
        }
        int width = side, height = side;
        return Halve(std::move(pixels), width, height, halvings);
    };
    return texture;
}

TEST_F(GraphicsTest, APictureDrawnSmallGetsItsDetailWhenDrawnLarger) {
    int loads = 0;
    const auto checkers =
        SceneObject::Create("Checkers")->Add<SpriteRenderer>(Sprite::FromTexture(Checkers(loads)));
    const auto grey = Color::white * 0.5f;
    const auto at = [](int x) { return Graphics::Capture()->PixelAt(x, 100); };

    checkers->SetSize(Vec2(0.8f));  // A pixel of the screen for four of the picture.
    EXPECT_THAT(at(100), Looks(grey.WithAlpha(1)));
    checkers->SetSize(Vec2(3.2f));  // One for one.
    const Color left = at(100), right = at(101);
    EXPECT_GT(std::abs(left.r - right.r), 0.9f) << left.ToHex() << " beside " << right.ToHex();
    EXPECT_EQ(loads, 2);
    checkers->SetSize(Vec2(0.8f));
    at(100);
    EXPECT_EQ(loads, 2) << "Less detail is not worth loading again";
}

TEST_F(GraphicsTest, PiecesFarApartGetTheDetailThatEachOfThemNeeds) {
    int loads = 0;
    const auto pieces = SceneObject::Create("Pieces")->Add<MeshRenderer>();
    pieces->texture = Checkers(loads);
    const Rect whole{{0, 0}, {1, 1}};
    // A pixel of the screen for four of the picture, in each piece.
    pieces->mesh.AddQuad(Rect{{-4.4f, -0.4f}, {-3.6f, 0.4f}}, whole, Color::white);
    pieces->mesh.AddQuad(Rect{{3.6f, -0.4f}, {4.4f, 0.4f}}, whole, Color::white);
    Graphics::Capture();
    pieces->mesh = {};
    pieces->mesh.AddQuad(Rect{{-1.6f, -1.6f}, {1.6f, 1.6f}}, whole, Color::white);  // One for one.
    Graphics::Capture();
    EXPECT_EQ(loads, 2) << "The pieces got more detail than either of them needed";
}

/// Black and white at random, which looks grey when halved far enough and speckled when not.
std::vector<std::uint8_t> Noise(int side) {
    std::vector<std::uint8_t> pixels(std::size_t{4} * side * side, 255);
    std::uint32_t state = 1;
    for (int i = 0; i < side * side; ++i) {
        state = state * 1664525 + 1013904223;
        if (state >> 31) std::fill_n(&pixels[std::size_t{4} * i], 3, 0);
    }
    return pixels;
}

/// The same picture twice, in turn at the same place: first loaded when it is sent, and so sent
/// with only the halvings that it is drawn from, then kept, and so sent with all of them.
class HalvingsTest : public PictureTest {
protected:
    static constexpr int side = 64;

    HalvingsTest() {
        const auto loaded = Texture::Create(side, side);
        loaded->data().mipLevels = 3;
        loaded->data().load = [this](int halvings) {
            ++loads;
            int width = side, height = side;
            return Halve(Noise(side), width, height, halvings);
        };
        const auto kept = Texture::Create(side, side);
        kept->data().mipLevels = 3;
        kept->Write(0, 0, side, side, Noise(side));
        for (const auto& texture : {loaded, kept}) {
            pictures.push_back(
                SceneObject::Create("Picture")->Add<SpriteRenderer>(Sprite::FromTexture(texture)));
            // A quarter of a pixel off, so that no halving looks like the next by chance.
            pictures.back()->sceneObject()->SetPosition(0.0125f, 0.0125f);
        }
    }

    /// Both at a size; then whether each pixel round a point of the one is as in the other.
    testing::AssertionResult AlikeAt(Vec2 size, Vec2 point = {}) const {
        std::vector<std::shared_ptr<Texture>> shown;
        for (const auto& picture : pictures) {
            for (const auto& each : pictures) each->SetEnabled(each == picture);
            picture->SetSize(size);
            shown.push_back(Graphics::Capture());
        }
        const Vec3 seen = camera->WorldToScreen(
            pictures[0]->sceneObject()->TransformPoint(Vec3(point * size, 0)));
        const int middleX = static_cast<int>(seen.x),
                  middleY = Screen::height() - static_cast<int>(seen.y);
        for (int y = middleY - 3; y <= middleY + 3; ++y) {
            for (int x = middleX - 3; x <= middleX + 3; ++x) {
                const Color loaded = shown[0]->PixelAt(x, y), kept = shown[1]->PixelAt(x, y);
                const float apart =
                    std::max({std::abs(loaded.r - kept.r), std::abs(loaded.g - kept.g),
                              std::abs(loaded.b - kept.b)});
                if (apart > 0.02f) {
                    return testing::AssertionFailure() << "at " << x << "," << y << " "
                                                       << loaded.ToHex() << " for " << kept.ToHex();
                }
            }
        }
        return testing::AssertionSuccess();
    }

    int loads = 0;
    std::vector<Ref<SpriteRenderer>> pictures;
};

TEST_F(HalvingsTest, APictureDrawnAtItsSizeGetsTheRestOfItsHalvingsWhenDrawnSmall) {
    EXPECT_TRUE(AlikeAt(Vec2(3.2f)));  // One pixel of the screen for one of the picture.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(AlikeAt({0.4f, 3.2f}));  // One for eight across: the narrower side counts.
    EXPECT_EQ(loads, 2) << "It was sent with all its halvings at first";
    EXPECT_TRUE(AlikeAt(Vec2(0.4f)));
    EXPECT_TRUE(AlikeAt(Vec2(3.2f)));
    EXPECT_EQ(loads, 2);
}

TEST_F(HalvingsTest, APictureTiltedAwayInPerspectiveGetsAllItsHalvings) {
    camera->orthographic = false;
    for (const auto& picture : pictures) picture->sceneObject()->SetEulerAngles({70, 0, 0});
    // Near its size at its middle, and looked at far smaller, towards its far end.
    EXPECT_TRUE(AlikeAt({2.8f, 60}, {0, 0.45f}));
    EXPECT_EQ(loads, 1);
}

TEST_F(GraphicsTest, APictureLongUnseenIsLoadedAgain) {
    int loads = 0;
    const auto checkers =
        SceneObject::Create("Checkers")->Add<SpriteRenderer>(Sprite::FromTexture(Checkers(loads)));
    Graphics::Capture();
    checkers->SetEnabled(false);
    RunFrames(10);
    checkers->SetEnabled(true);
    Graphics::Capture();
    EXPECT_EQ(loads, 1);

    checkers->SetEnabled(false);
    RunFrames(3700);
    checkers->SetEnabled(true);
    Graphics::Capture();
    EXPECT_EQ(loads, 2);
}

TEST_F(GraphicsTest, ANewScenesArtTakesThePlaceOfTheOldScenesOnTheCard) {
    int oldLoads = 0, newLoads = 0;
    const auto oldArt = Checkers(oldLoads), newArt = Checkers(newLoads);
    const auto addPicture = [](const std::shared_ptr<Texture>& texture) {
        SceneObject::Create("Picture")->Add<SpriteRenderer>(Sprite::FromTexture(texture));
    };
    addPicture(oldArt);
    Graphics::Capture();
    ASSERT_FALSE(oldArt->data().gpu.expired());

    OpenScene([&] {
        camera = AddCamera();
        addPicture(newArt);
    });
    Graphics::Capture();
    EXPECT_EQ(newLoads, 1);
    EXPECT_TRUE(oldArt->data().gpu.expired())
        << "The old scene's art stayed on the card beside the new scene's";
}

TEST_F(GraphicsTest, ArtReplacedWithinASceneMakesWayForTheNewArt) {
    int oldLoads = 0, newLoads = 0;
    const auto oldArt = Checkers(oldLoads), newArt = Checkers(newLoads);
    const auto old = SceneObject::Create("Old")->Add<SpriteRenderer>(Sprite::FromTexture(oldArt));
    Graphics::Capture();
    old->SetEnabled(false);
    RunFrames();
    Graphics::Capture();
    ASSERT_FALSE(oldArt->data().gpu.expired()) << "Art unseen for a frame is kept for a while";

    Graphics::ReplaceArt();
    SceneObject::Create("New")->Add<SpriteRenderer>(Sprite::FromTexture(newArt));
    Graphics::Capture();
    EXPECT_EQ(newLoads, 1);
    EXPECT_TRUE(oldArt->data().gpu.expired())
        << "The art replaced stayed on the card beside the new art";
}

/// Small blocks of the heap, such as a scene's objects or the sprites of a page being put together,
/// below one that stays in use, so that the heap does not shrink by itself once they are freed.
class HeapBlocks {
public:
    static constexpr int count = 4000;
    static constexpr std::size_t bytes = 4096;
    static constexpr double megabytes = count * bytes / double(1 << 20);

    HeapBlocks() {
        for (int block = 0; block < count; ++block) {
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
            std::memset(blocks_.back().get(), 1, bytes);
        }
        above_ = std::make_unique<char[]>(bytes);
    }
    void Free() { blocks_.clear(); }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::unique_ptr<char[]> above_;
};

/// Draws the scene as it is now, and once it has settled.
void DrawSettled(PictureTest& test) {
    Graphics::Capture();
    test.RunFrames(40);
    Graphics::Capture();
    Graphics::Capture();
}

/// Draws frames until the condition holds, or until what a busy machine's threads load slowly
/// could long have come: a page of art is put together on a thread of its own.
bool DrawUntil(PictureTest& test, const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Graphics::Capture();
        test.RunFrames(10);
    }
    return true;
}

/// Draws frames until the process holds less than half of HeapBlocks below what it held `before`.
bool DrawUntilGivenBack(PictureTest& test, const double& before) {
    return DrawUntil(test,
                     [&] { return Residence::Read().now < before - HeapBlocks::megabytes / 2; });
}

TEST_F(GraphicsTest, WhatTheSceneBeforeFreedGoesBackToTheSystemThoughItsArtIsDrawnStill) {
    if (freedMemoryStays) GTEST_SKIP() << "Freed memory stays resident under the sanitizer";
    // Both scenes draw the same page, so none of their art goes when the scene changes.
    int loads = 0;
    const auto art = Checkers(loads);
    const auto addPicture = [&] {
        SceneObject::Create("Picture")->Add<SpriteRenderer>(Sprite::FromTexture(art));
    };
    addPicture();
    DrawSettled(*this);
    HeapBlocks held;
    const double before = Residence::Read().now;
    held.Free();

    OpenScene([&] {
        camera = AddCamera();
        addPicture();
    });
    DrawSettled(*this);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(DrawUntilGivenBack(*this, before))
        << "What the scene before freed stayed resident, from " << before << " MB";
}

TEST_F(GraphicsTest, WhatPuttingAPageTogetherFreedGoesBackToTheSystemOnceNoMoreAreSent) {
    if (freedMemoryStays) GTEST_SKIP() << "Freed memory stays resident under the sanitizer";
    // A page of the same kind is drawn first, so that what the driver keeps for that kind of draw
    // is not counted against what the page freed.
    int warmLoads = 0;
    const auto warm = Checkers(warmLoads);
    SceneObject::Create("Warm")->Add<SpriteRenderer>(Sprite::FromTexture(warm));
    ASSERT_TRUE(DrawUntil(*this, [&] { return warmLoads == 1; }));
    DrawSettled(*this);
    int loads = 0;
    const auto page = Checkers(loads);
    double before = 0;
    std::optional<HeapBlocks> sprites;
    page->data().load = [load = page->data().load, &before, &sprites](int halvings) {
        sprites.emplace();
        before = Residence::Read().now;
        sprites->Free();
        return load(halvings);
    };
    SceneObject::Create("Picture")->Add<SpriteRenderer>(Sprite::FromTexture(page));
    ASSERT_TRUE(DrawUntil(*this, [&] { return loads == 1; }));
    EXPECT_TRUE(DrawUntilGivenBack(*this, before))
        << "What putting the page together freed stayed resident, from " << before << " MB";
}

TEST_F(GraphicsTest, ArtBackOnTheCardGetsTheDetailThatItIsDrawnAtThen) {
    int loads = 0;
    const auto checkers = Checkers(loads);
    Ref<SpriteRenderer> picture;
    const auto open = [&](std::optional<float> size) {
        OpenScene([&] {
            camera = AddCamera();
            if (!size) return;
            picture =
                SceneObject::Create("Checkers")->Add<SpriteRenderer>(Sprite::FromTexture(checkers));
            picture->SetSize(Vec2(*size));
        });
        Graphics::Capture();
    };
    open(3.2f);  // One pixel of the screen for one of the picture.
    open(std::nullopt);
    RunFrames(40);
    Graphics::Capture();
    ASSERT_TRUE(checkers->data().gpu.expired());

    open(0.8f);  // One for four.
    EXPECT_EQ(loads, 2);
    picture->SetSize(Vec2(3.2f));
    Graphics::Capture();
    EXPECT_EQ(loads, 3) << "It came back with the detail that an earlier scene drew it at";
}

/// Whether the texture's copy on the card has all its pixels.
bool IsSent(const std::shared_ptr<Texture>& texture) {
    const auto copy = texture->data().gpu.lock();
    return copy && copy->isComplete();
}

/// Frames that nothing of the overlay below that order is seen in, as behind the shut curtain,
/// until the texture is on the card, or for two seconds. Gives how many there were.
int DrawHiddenUntilSent(const std::shared_ptr<Texture>& texture, int coverOrder = 1) {
    int frames = 0;
    for (; frames < 120 && !IsSent(texture); ++frames) {
        Graphics::HideBehind(coverOrder);
        Graphics::DrawToWindow();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return frames;
}

TEST_F(GraphicsTest, ArtBehindACoverIsLoadedBesideTheFramesAndShowsAsIfItHadNotWaited) {
    int loads = 0, freshLoads = 0;
    const auto checkers = Checkers(loads);
    const auto picture =
        SceneObject::Create("Checkers")->Add<SpriteRenderer>(Sprite::FromTexture(checkers));
    picture->SetSize(Vec2(3.2f));  // One for one.
    Graphics::HideBehind(1);
    Graphics::DrawToWindow();
    EXPECT_FALSE(IsSent(checkers)) << "The frame waited for art that nobody saw";

    EXPECT_GT(DrawHiddenUntilSent(checkers), 0);
    ASSERT_TRUE(IsSent(checkers));
    const std::vector<std::uint8_t> waited = Graphics::Capture()->data().pixels;
    EXPECT_EQ(loads, 1) << "What was loaded behind the cover had too little detail";

    picture->SetSprite(Sprite::FromTexture(Checkers(freshLoads)));
    picture->SetSize(Vec2(3.2f));
    EXPECT_EQ(Graphics::Capture()->data().pixels, waited);
    EXPECT_EQ(freshLoads, 1);
}

TEST_F(GraphicsTest, WhatIsSeenWaitsForItsArt) {
    int loads = 0;
    const auto checkers = Checkers(loads);
    SceneObject::Create("Checkers")->Add<SpriteRenderer>(Sprite::FromTexture(checkers));
    Graphics::HideBehind(1);
    Graphics::DrawToWindow();
    Graphics::DrawToWindow();
    EXPECT_TRUE(IsSent(checkers));
    EXPECT_EQ(loads, 1);
}

TEST_F(GraphicsTest, BehindACoverArtJustBeyondTheViewIsLoadedForTheViewToMoveOnto) {
    int nearLoads = 0, farLoads = 0;
    const auto nearArt = Checkers(nearLoads), farArt = Checkers(farLoads);
    // The view spans ten units: the near picture begins one unit beyond its right edge, and the
    // far one two views' widths.
    for (const auto& [art, x] : {std::pair(nearArt, 7.6f), std::pair(farArt, 26.6f)}) {
        const auto picture =
            SceneObject::Create("Art")->Add<SpriteRenderer>(Sprite::FromTexture(art));
        picture->SetSize(Vec2(3.2f));
        picture->sceneObject()->SetPosition({x, 0, 0});
    }
    DrawHiddenUntilSent(nearArt);
    EXPECT_TRUE(IsSent(nearArt)) << "What the view may move onto next was not loaded";
    EXPECT_EQ(farLoads, 0) << "Art far from the view was loaded behind the cover";

    camera->sceneObject()->SetPosition({4, 0, -10});
    const int pages = Graphics::pagesLoadedByFrames();
    Graphics::DrawToWindow();
    EXPECT_EQ(Graphics::pagesLoadedByFrames(), pages);
}

TEST_F(GraphicsTest, ArtKeptUnseenFromNothingGrowsInWithoutALoad) {
    int loads = 0;
    const auto checkers = Checkers(loads);
    SceneObject::Create("Kept")->Add<UnseenArt>()->Keep(Sprite::FromTexture(checkers),
                                                        {.width = 3.2f, .fromNothing = true});
    DrawHiddenUntilSent(checkers);
    ASSERT_TRUE(IsSent(checkers));

    const auto growing =
        SceneObject::Create("Growing")->Add<SpriteRenderer>(Sprite::FromTexture(checkers));
    const int pages = Graphics::pagesLoadedByFrames();
    for (const float size : {0.05f, 0.2f, 0.8f, 3.2f}) {
        growing->SetSize(Vec2(size));
        Graphics::DrawToWindow();
    }
    EXPECT_EQ(Graphics::pagesLoadedByFrames(), pages);
    EXPECT_EQ(loads, 1);
}

TEST_F(GraphicsTest, WhatCoversTheScreenIsDrawnWithItsArtAndTheRestWaitsBehindIt) {
    int behindLoads = 0, coverLoads = 0;
    const auto behind = Checkers(behindLoads), cover = Checkers(coverLoads);
    SceneObject::Create("Behind")->Add<SpriteRenderer>(Sprite::FromTexture(behind));
    AddImage(CreateCanvas("Cover", {.sortingOrder = 5}), "Paper", Place::Fill(),
             {.sprite = Sprite::FromTexture(cover)});
    Graphics::HideBehind(5);
    Graphics::DrawToWindow();
    EXPECT_TRUE(IsSent(cover));
    EXPECT_FALSE(IsSent(behind));
}

TEST_F(GraphicsTest, TheCoverThatANewSceneIsBuiltBehindIsNotSentAgain) {
    int coverLoads = 0, oldLoads = 0, newLoads = 0;
    const auto cover = Checkers(coverLoads), oldArt = Checkers(oldLoads),
               newArt = Checkers(newLoads);
    const auto build = [&](const std::shared_ptr<Texture>& art) {
        SceneObject::Create("Art")->Add<SpriteRenderer>(Sprite::FromTexture(art));
        AddImage(CreateCanvas("Cover", {.sortingOrder = 5}), "Paper", Place::Fill(),
                 {.sprite = Sprite::FromTexture(cover)});
    };
    build(oldArt);
    Graphics::Capture();
    RunFrames();
    // It has shut.
    Graphics::HideBehind(5);
    Graphics::DrawToWindow();

    OpenScene([&] {
        camera = AddCamera();
        build(newArt);
    });
    DrawHiddenUntilSent(newArt, 5);
    EXPECT_TRUE(IsSent(newArt));
    EXPECT_TRUE(oldArt->data().gpu.expired()) << "The old scene's art stayed beside the new";
    EXPECT_EQ(coverLoads, 1);
}

TEST_F(GraphicsTest, ArtFirstDrawnBehindACoverThatShutOnItsSceneWaitsForTheNextScene) {
    int seenLoads = 0, lateLoads = 0;
    const auto seen = Checkers(seenLoads), late = Checkers(lateLoads);
    SceneObject::Create("Seen")->Add<SpriteRenderer>(Sprite::FromTexture(seen));
    Graphics::DrawToWindow();
    ASSERT_TRUE(IsSent(seen));

    // Shown as the curtain shuts on the way out, it is never seen: loading it would hold its
    // pixels beside both scenes' art.
    SceneObject::Create("Late")->Add<SpriteRenderer>(Sprite::FromTexture(late));
    EXPECT_EQ(DrawHiddenUntilSent(late), 120);
    EXPECT_EQ(lateLoads, 0) << "Art that nobody will see was loaded behind the cover";

    // What the cover hides once the art has been replaced, or the scene, is to be seen.
    Graphics::ReplaceArt();
    EXPECT_LT(DrawHiddenUntilSent(late), 120);
    EXPECT_EQ(lateLoads, 1);

    int nextLoads = 0;
    const auto next = Checkers(nextLoads);
    Graphics::DrawToWindow();
    OpenScene([&] {
        camera = AddCamera();
        SceneObject::Create("Next")->Add<SpriteRenderer>(Sprite::FromTexture(next));
    });
    EXPECT_LT(DrawHiddenUntilSent(next), 120);
    EXPECT_EQ(nextLoads, 1);
}

TEST_F(GraphicsTest, ALargePageIsSentInPartsByFramesThatNobodySees) {
    int loads = 0;
    const auto page = Checkers(loads, 2048);
    // Drawn one for one, so that it is sent whole.
    SceneObject::Create("Page")
        ->Add<SpriteRenderer>(Sprite::FromTexture(page))
        ->SetSize(Vec2(102.4f));
    int partly = 0;
    for (int frame = 0; frame < 120 && !IsSent(page); ++frame) {
        Graphics::HideBehind(1);
        Graphics::DrawToWindow();
        partly += !page->data().gpu.expired() && !IsSent(page);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_TRUE(IsSent(page));
    // Sixteen megabytes, some four a frame.
    EXPECT_GE(partly, 3);
}

TEST_F(GraphicsTest, AShaderLongUnusedIsLetGoAndBuiltAgainWhenItIsNeeded) {
    const auto curtain = AddSquare(red);
    curtain->material = {.shader = "Curtain", .floats = {{"_Cutoff", 2}, {"_Sharpness", 200}}};
    EXPECT_THAT(Seen(), Looks(Color::black));
    const int builds = Graphics::shaderBuilds();

    curtain->SetEnabled(false);
    RunFrames(300);
    Graphics::Capture();
    EXPECT_EQ(Graphics::shaderBuilds(), builds);
    RunFrames(400);
    Graphics::Capture();
    EXPECT_LT(Graphics::shaderBuilds(), builds);

    curtain->SetEnabled(true);
    EXPECT_THAT(Seen(), Looks(Color::black));
    EXPECT_EQ(Graphics::shaderBuilds(), builds);
}

TEST_F(GraphicsTest, DrawsAgainAfterARestart) {
    AddSquare(red);
    EXPECT_THAT(Seen(), Looks(red));
    StartApp();
    camera = AddCamera();
    AddSquare(green);
    EXPECT_THAT(Seen(), Looks(green));
}

}  // namespace
