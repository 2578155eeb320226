/*
 * Opens the levels of the catalogue with chosen missions and checks where words and letters lie,
 * and feeds small faulty maps to the builder to check its messages. The layout tests share one
 * path: ChooseMission, then OpenScene, then a short run so that the level fills before anything is
 * measured. As the fixture is LevelTest, its obstacles are removed whenever a scene loads, so the
 * layouts are measured without them.
 */
#include "game/flow/levels/level_catalogue.h"
#include "game/flow/levels/level_scene.h"
#include "game/foundation/mission.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/vowel_group.h"
#include "game/level/goal/goal.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/tiled_map.h"
#include "platform/text/world_text.h"
#include "tests/game/level/level_test.h"

using LevelFileTest = LevelTest;

TEST_F(LevelFileTest, EveryLevelCanBeFilledAndKeepsItsLettersAboveGround) {
    const auto ground = LayerMask::Of(Layers::GROUND_LAYER);
    for (const auto& level : LevelCatalogue::levels()) {
        SCOPED_TRACE(level->sceneName);
        std::vector<std::string> keywords{"cat", "dog", "pig"};
        // A tutorial is given a single keyword, here "cat", and the loop over the keywords below
        // then asks for no more than that.
        if (level->kind == Level::Kind::Tutorial) keywords.resize(1);
        ChooseMission(level->sceneName, MissionWith(keywords));
        OpenScene(level->sceneName);
        RunFor(2);

        ASSERT_TRUE(LevelBuilder::instance->levelStarted);
        ASSERT_TRUE(Goal::instance);
        for (const auto& keyword : keywords) EXPECT_TRUE(WordReading(keyword)) << keyword;
        // There must be no ground within 1 unit of where the Verozeros start.
        EXPECT_FALSE(Physics::Overlap(QueryShape::Circle(At(StartLocation::instance), 1), ground));
        for (const auto& word : SceneObject::FindAll<Word>()) {
            // The camera's bottom limit is an optional value read without a check, so this test
            // needs every level in the catalogue to set one.
            EXPECT_GT(At(word).y, *CameraController::current()->limits.bottom) << word->text;
            EXPECT_FALSE(Physics::Overlap(QueryShape::Point(At(word)), ground)) << word->text;
        }
    }
}

TEST_F(LevelFileTest, TheLettersBesideALongKeywordAreNotUnderIt) {
    const std::vector<std::string> keywords{"strawberry", "butterfly", "sandcastle"};
    for (const auto& level : LevelCatalogue::levels()) {
        if (level->kind == Level::Kind::Tutorial) continue;
        SCOPED_TRACE(level->sceneName);
        ChooseMission(level->sceneName, MissionWith(keywords));
        OpenScene(level->sceneName);
        // Kept short, so that the letters are measured close to where they were first laid.
        RunFor(0.5f);

        for (const auto& keyword : keywords) {
            const auto word = WordReading(keyword);
            ASSERT_TRUE(word) << keyword;
            for (const auto& group : SceneObject::FindAll<VowelGroup>()) {
                for (const auto& vowel : group->vowels()) {
                    const Vec2 apart = glm::abs(At(vowel) - At(word));
                    // A vowel counts as under the word when it is less than 1 unit away in height
                    // and the two overlap in width. With extents of 3 and 0.4, for instance, a
                    // vowel at the same height must be at least 3.4 away across.
                    EXPECT_FALSE(apart.y < 1 &&
                                 apart.x < word->GetExtents().x + vowel->GetExtents().x)
                        << vowel->text << " under " << keyword << " at " << At(word).x;
                }
            }
        }
    }
}

// Whatever the words drawn and however they are written, a letter nearer to one than the space
// between two words would be read with it, and one lying on it would cover it.
TEST_F(LevelFileTest, NoLetterLiesOnOrAgainstAWordAtTheStart) {
    const std::vector<std::string> missions[]{
        {"is", "on", "up"}, {"strawberry", "butterfly", "sandcastle"}, {"cat", "dog", "sun"}};
    for (const auto& level : LevelCatalogue::levels()) {
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(fmt::format("{}, seed {}", level->sceneName, seed));
            // The remainder picks the mission: seed 1 takes the long words, 2 takes "cat", "dog"
            // and "sun", 3 the short ones, and 4 the long ones again under another seed. It is a
            // copy, so cutting it down for a tutorial leaves the list whole for later rounds.
            auto keywords = missions[seed % std::size(missions)];
            if (level->kind == Level::Kind::Tutorial) keywords.resize(1);
            const auto mission = MissionWith(keywords);
            mission->debugSeed = seed;
            ChooseMission(level->sceneName, mission);
            OpenScene(level->sceneName);
            RunFor(3);

            std::vector<Ref<Word>> letters, words;
            for (const auto& word : SceneObject::FindAll<Word>())
                (word->numberOfLetters() == 1 ? letters : words).push_back(word);
            for (const auto& letter : letters) {
                const auto& text = *letter->textMesh();
                // The width of a space in the letter's own font and size, turned from points into
                // world units. The word's bounds are grown by it below, so a letter fails the test
                // not only when it touches the word but also when the gap is narrower than a
                // space.
                const float space =
                    text.font().Advance(" ", text.fontSize() * WorldText::worldUnitsPerPoint);
                for (const auto& word : words) {
                    EXPECT_FALSE(word->textMesh()->bounds().Grown(space).Overlaps(text.bounds()))
                        << letter->text << " against " << word->text << " at " << At(word).x << ", "
                        << At(word).y;
                }
            }
        }
    }
}

TEST_F(LevelFileTest, AFaultNamesItsFileAndLine) {
    MissionWith();
    const std::pair<const char*, const char*> cases[]{
        {R"(<object id="1" type="Crat"/>)", "bad.tmx:2: \"Crat\" is not a type of level piece"},
        {R"(<object id="1" type="Ground"/>)", "bad.tmx:2: it must be a polygon or a rectangle"},
        {R"(<object id="1" type="Scenery" name="cactus"/>)", "bad.tmx:2: no \"cactus\" grows"},
        {R"(<object id="1" type="Goal"><properties>
            <property name="flop" value="x"/></properties></object>)",
         "bad.tmx:3"},
        {R"(<object id="1" type="RopeLock"><properties><property name="vowel" value=""/>)"
         R"(</properties><polyline points="0,0 0,600"/></object>)",
         "bad.tmx:2: \"\" is not a vowel to write"},
        {R"(<object id="1" type="RopeLock"><properties><property name="vowel" value="k"/>)"
         R"(</properties><polyline points="0,0 0,600"/></object>)",
         "bad.tmx:2: \"k\" is not a vowel to write"},
    };
    for (const auto& [object, problem] : cases) {
        // Parsed outside the expectation: these maps must be readable as maps, and the fault has
        // to come from building the level.
        const auto map = TiledMap::Parse(
            fmt::format("<map width='40' height='20' tilewidth='100' tileheight='100'>"
                        "<objectgroup>\n{}</objectgroup></map>",
                        object),
            "bad.tmx");
        // Building puts things into a scene, so it is run while one is being opened. The exception
        // is caught and matched inside, and does not reach OpenScene.
        OpenScene([&] {
            EXPECT_THAT([&] { BuildLevelScene({}, map); },
                        testing::ThrowsMessage<FormatError>(testing::HasSubstr(problem)));
        });
    }
}
