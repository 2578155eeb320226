/*
 * Drives the map through whole turns of play: a pipe is tapped, its level is ended as won, and the
 * words found go into the sea on the map, to be solved before more missions come. The fixture
 * holds those steps, and they depend on order: the map must be ready before a tap, and a level
 * reached before it is finished. The tests share the current profile, which many of them edit
 * directly before opening the map again, since opening it is what places, repairs or clears the
 * records. Restarting the app or reading the profile from storage shows what was really saved. Two
 * fixtures of fault, in files and in records, check that play goes on.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/flow/game_master.h"
#include "game/flow/hints/helping_hand.h"
#include "game/flow/hints/helping_hand_manager.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/map/landmarks/gate_questions.h"
#include "game/flow/map/landmarks/map_troll.h"
#include "game/flow/map/landmarks/settings_button.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/map/pawns/map_pawn.h"
#include "game/flow/map/words/map_word_button.h"
#include "game/flow/map/words/map_word_manager.h"
#include "game/flow/missions/bonus_mission_button.h"
#include "game/flow/missions/mission_creator.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/progress/score_manager.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_progress.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/level.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/file_faults.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/backend/backend.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"

namespace {

constexpr Language english = Language::US_English;

// Counts from the start of the book, not within the chapter. Given as a child's stars it means
// that many words are done, so WordsUpTo(1) - 2 leaves two words of the first chapter.
int WordsUpTo(int chapter) {
    return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapter, english);
}

// Looks the profile up at every call and needs one to be current. A reference kept from it belongs
// to that child, so take a new one after starting another child or restarting.
Profile& Child() {
    return *SaveManager::currentProfile();
}

/// The missions that show.
std::vector<Ref<MissionButton>> Pipes() {
    auto pipes = SceneObject::FindAll<MissionButton>();
    // Leaves out pipes that are in the scene but cannot be visited, so an empty result means there
    // is nothing to tap, even where FindAll would still find buttons.
    std::erase_if(pipes, [](const auto& pipe) { return !pipe->IsVisitable(); });
    return pipes;
}

/// Round the letters of a word on the map, in pixels from the bottom left.
Rect InkOnScreen(const Ref<MapWordButton>& word) {
    // Each of the four corners is taken to the screen, because a label may be turned. For a square
    // turned by 45 degrees, the lowest and highest corners alone would give a box with no width.
    const Ref<UiRect> label = word->buttonTextMesh->uiRect();
    const Rect ink = word->buttonTextMesh->block().inkBounds();
    Rect round = Rect::FromCenter(label->LocalToScreen(ink.center()), {});
    for (const Vec2 corner :
         {ink.min, ink.max, Vec2(ink.min.x, ink.max.y), Vec2(ink.max.x, ink.min.y)})
        round = round.Including(label->LocalToScreen(corner));
    return round;
}

// Steps of play shared by the tests. Several hold fatal assertions, which end just the step
// itself, so a caller that must not go on after a failure wraps the call in
// ASSERT_NO_FATAL_FAILURE.
class MapTest : public AppTest {
protected:
    // The mission is cleared first, so that a current mission seen afterwards can only come from a
    // visit made on this map.
    void OpenMap() {
        MissionManager::SetCurrentMission(nullptr);
        OpenScene("MapScene");
        ASSERT_TRUE(RunUntil(MapSupervisor::isMapReady));
    }
    // Starts the app anew and loads the profile by its file name, so what the map shows next comes
    // from the save and not from objects left in memory.
    void Restart() {
        StartApp();
        ASSERT_TRUE(SaveManager::ChangeProfile("auto"));
        OpenMap();
    }
    bool ReachesLevel() {
        // Call this while the map is still the active scene. The reference turns null when that
        // scene is gone, and only then is the new scene's build index compared with the level of
        // the mission. Called later, it would wait for the level itself to go.
        const auto scene = Scenes::active();
        return RunUntil([&] { return !scene; }) &&
               Scenes::active()->buildIndex == CurrentMission::Get()->level->buildOrderIndex;
    }
    /// Ends the running level as won, and waits for its words to reach the map.
    void FinishLevel() {
        RunFor(1);
        const auto mission = CurrentMission::Get();
        for (const std::string& guid : mission->keywordsGUID) {
            // Words after the book belong to the child's own profile, while the book's words are
            // looked up by language.
            const auto word = mission->postBookMission
                                  ? BookWordManager::GetPostBookWordByGUID(Child(), guid)
                                  : BookWordManager::GetBookWordByGUID(guid, english);
            // Names "o" as the finder of every word, which is why a test can expect that
            // Verozero's colour on the word's button.
            ScoreManager::On_KeywordFound.Raise(*word, "o");
        }
        // Counted before the level ends, because the wait is for growth. A win that puts no new
        // word on the map would time out here, so a test of such a win has to end the level
        // itself.
        const std::size_t words = Child().map.wordsOnMap.size();
        UIManager::Instance->ShowMissionCompleteScreen();
        ASSERT_TRUE(RunUntil([&] { return Child().map.wordsOnMap.size() > words; }));
    }
    // Plays the first pipe from tap to map. The six seconds at the end give the map time to bring
    // in what follows the win; a test that looks at the moments in between calls FinishLevel
    // directly.
    void Win() {
        ASSERT_FALSE(Pipes().empty());
        Tap(Pipes().front());
        ASSERT_TRUE(ReachesLevel());
        FinishLevel();
        RunFor(6);
    }
    /// What the book does for every word in the sea.
    static void SolveWords() {
        // Marks the words as solved and counts their stars, but leaves them in wordsOnMap. They
        // are cleared when the map is next opened, so OpenMap has to follow.
        for (const auto& word : Child().map.wordsOnMap) {
            BookWordManager::GetBookProgressByGUID(word->bookWordGUID, Child())->SetSolved();
            Child().game.starsEarned++;
        }
    }
    /// Taps, and gives what the book was asked to open at.
    std::string BookTargetOf(const Target& target) {
        const int spareIndex = Scenes::buildIndexes().back() + 1;
        if (const auto book = Scenes::IndexOf("US_EnglishBook")) Scenes::Remove(*book);
        Scenes::Add(spareIndex, "US_EnglishBook",
                    [] { SceneObject::Create("Master")->Add<GameMaster>(); });
        Object listener;
        // Stays as it is when the event is not raised, so a target that opens no book gives
        // "nothing" rather than an empty string.
        std::string opened = "nothing";
        Tamrion::Helpers::EventHelper::onBookOpen.Subscribe(
            &listener, [&](const std::string& at) { opened = at; });
        Tap(target);
        RunFor(2);
        return opened;
    }
};

TEST_F(MapTest, NewChildHasOnePipeUnderAHandAndAnEarlyTapWaits) {
    StartChild();
    OpenMap();
    RunFor(0.6);
    ASSERT_EQ(Pipes().size(), 1);
    EXPECT_EQ(Pipes()[0]->text->text(), "1");
    EXPECT_TRUE(Target::Find("Pointing Hand"));
    for (const char* absent : {"Star Progress", "Season Lock 2", "Season Lock 3", "Cloud(Clone)"})
        EXPECT_FALSE(Target::Find(absent)) << absent;

    // Opened directly, without waiting for the map to be ready, so that the tap comes at 1.5
    // seconds after the load. The mission starts at about 2 seconds: the early tap is kept, not
    // lost.
    OpenScene("MapScene");
    RunFor(1.5);
    Tap(Pipes().at(0));
    ASSERT_TRUE(RunUntil([] { return !!CurrentMission::Get(); }));
    EXPECT_NEAR(Time::timeSinceSceneLoad(), 2, 0.1);
    const Mission& mission = *CurrentMission::Get();
    EXPECT_TRUE(Logged(fmt::format(
        "MISSION DATA:\nWorld (int): 0\nLevel: {}\nTutorial Mission?: "
        "True\nCrystal Consonant: {}\nAvailable Vowels: {}\n",
        mission.level->sceneName, mission.crystalConsonant, fmt::join(mission.vowels, ", "))));
    EXPECT_TRUE(Logged("Keyword GUID's: " + mission.keywordsGUID.at(0)));
    EXPECT_TRUE(ReachesLevel());
}

TEST_F(MapTest, FiveWordsInTheSeaHoldTheTutorialBackUntilOneIsSolved) {
    StartChild();
    OpenMap();
    for (int wins = 0; wins < 5; wins++) ASSERT_NO_FATAL_FAILURE(Win());
    EXPECT_TRUE(Pipes().empty());
    // The same hold must come back from the save, with the five words still in the sea.
    Restart();
    EXPECT_TRUE(Pipes().empty());
    const auto words = SceneObject::FindAll<MapWordButton>();
    ASSERT_EQ(words.size(), 5);
    EXPECT_EQ(words[0]->buttonImage->color(), VerozeroHelper::GetColorByVerozeroKey("o"));

    const std::string guid = words[0]->GetMapWord().bookWordGUID;
    EXPECT_EQ(BookTargetOf(words[0]), guid);
    SolveWords();
    OpenMap();
    EXPECT_TRUE(Child().map.wordsOnMap.empty());
    // Goes on from the five wins above, so these two make seven, after which three pipes stand
    // instead of one.
    for (int wins = 5; wins < 7; wins++) ASSERT_NO_FATAL_FAILURE(Win());
    EXPECT_EQ(Pipes().size(), 3);
}

TEST_F(MapTest, TheHandTouchesAWordAtTheEndOfItsFloatAndLeavesItWholeOnEveryScreen) {
    for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartApp();
        StartChild();
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenMap();
        ASSERT_NO_FATAL_FAILURE(Win());
        // Low on the left, where the hand comes in from that side, and at the ends of the rows.
        for (const int place : {1, 0, 9}) {
            SCOPED_TRACE(place);
            // The place is read when the map puts its words out, so the map is opened again after
            // each change.
            Child().map.wordsOnMap.at(0)->wordButtonNodeIndex = place;
            OpenMap();
            const auto word = SceneObject::FindAny<MapWordButton>();
            const auto hand = Tumo::Obsolete::HelpingHand::HelpingHandManager::instance->hh;
            ASSERT_TRUE(RunUntil([&] { return hand->isShowing(); }, 15));
            RunFor(0.8);
            // In pixels from the bottom left, while it scratches.
            const Rect screen({}, size);
            // Eight looks, 0.1 seconds apart, follow the hand through its movement, as a single
            // look could miss the moment when it covers the word.
            for (int look = 0; look < 8; look++, RunFor(0.1)) {
                for (const Rect& part : {Target(word->buttonImage).ScreenRect(),
                                         Target(word->buttonBackground).ScreenRect()})
                    ASSERT_TRUE(screen.Contains(part.min) && screen.Contains(part.max));
                // Measured against the letters and not the whole button, so the hand may touch the
                // button's edge as long as the word can be read.
                ASSERT_FALSE(Target(hand->picture).ScreenRect().Overlaps(InkOnScreen(word)))
                    << "The hand covers the word";
            }
        }
    }
}

TEST_F(MapTest, PawnVisitsOnlyAPipeWithinHalfAUnit) {
    StartChild(english, {.stars = 8});
    OpenMap();
    const auto pipe = Pipes().at(0)->sceneObject();
    const auto pawn = MapPawnManager::instance->CreatePawn(ActorIndex::zevo, {0, -2, 0});
    // Takes a distance in the map's units along x, turns it into a screen point through the
    // canvas's camera, and drags the pawn there. The pause before lifting the finger gives the
    // pawn time to follow it.
    const auto dropAt = [&](float distance) {
        const Vec3 point = pipe->position() + Vec3(distance, 0, 0);
        const auto to = Target::AtScreenPoint(Canvas::Of(pipe)->camera()->WorldToScreen(point));
        FingerDown(pawn);
        RunFrames();
        FingerMove(to);
        RunFor(0.4);
        FingerUp();
        RunFor(0.4);
    };
    // The two drops lie on either side of the half unit, 0.55 outside and 0.45 inside, and to the
    // right and left of the pipe. The miss has to come first, because the visit leaves the map.
    dropAt(0.55f);
    EXPECT_FALSE(CurrentMission::Get());
    ActorIndex guest = ActorIndex::none;
    Object listener;
    Tamrion::Helpers::EventHelper::onVisit.Subscribe(&listener,
                                                     [&](ActorIndex actor) { guest = actor; });
    dropAt(-0.45f);
    EXPECT_TRUE(ReachesLevel());
    EXPECT_EQ(guest, ActorIndex::zevo);
}

TEST_F(MapTest, BossEndsTheChapterAndTheLockLeadsOnToTheSecondWorld) {
    StartChild(english, {.stars = WordsUpTo(1) - 2});
    OpenMap();
    Tap(Pipes().at(0));
    ASSERT_TRUE(ReachesLevel());
    // A reference, so that the level set here reaches the manager. It is a copy of the running
    // level with its own address, and must be there before the win that calls for the boss.
    auto& boss = LevelManager::instance->bossChapter1;
    if (!boss) boss = std::make_shared<Level>(*CurrentMission::Get()->level);
    FinishLevel();
    // FinishLevel returns once the word is on the map. At 1.8 seconds the old pipes are gone, and
    // by 3.3 the boss stands alone, known by its larger pipe.
    RunFor(1.8);
    EXPECT_TRUE(Pipes().empty());
    RunFor(1.5);
    ASSERT_EQ(Pipes().size(), 1);
    EXPECT_FLOAT_EQ(Pipes()[0]->smallPipe->localScale().x, 1.4f);
    RunFor(2);
    // The lock is there but opens no book yet: the boss is still to be beaten and the chapter's
    // words to be solved.
    EXPECT_EQ(BookTargetOf("Season Lock 2/Cover"), "nothing");
    Win();

    SolveWords();
    OpenMap();
    // The lock draws attention to itself by growing, so the wait is for a moment when its scale is
    // over 1.2, not for a size that stays.
    EXPECT_TRUE(RunUntil([] { return Target::Find("Season Lock 2")->localScale().x > 1.2f; }, 2));
    EXPECT_EQ(BookTargetOf("Season Lock 2/Cover"), "chapter2");

    StartChild(english, {.stars = WordsUpTo(1)});
    // Index 1 is the second chapter. A second child with it already open starts here, free of what
    // the first one did.
    Child().book.chaptersOpened[1] = true;
    // The wins are written before the map opens, since opening it decides which missions are
    // placed. Four wins in the second world show pipes there alone; the fifth brings the first
    // world's back.
    const auto worldsWithPipes = [&](int wins) {
        Child().map.missionsCompletedInEachWorld[1] = wins;
        OpenMap();
        std::set<World> worlds;
        for (const auto& pipe : Pipes()) worlds.insert(pipe->GetMission()->world);
        return worlds;
    };
    EXPECT_EQ(worldsWithPipes(4), std::set{World::world2});
    EXPECT_FALSE(Target::Find("Season Lock 2/Cover"));
    EXPECT_EQ(worldsWithPipes(5), (std::set{World::world1, World::world2}));
}

TEST_F(MapTest, WordsGoOnTheMapInTheSameSaveAsTheirFindersAndTheLevelsCoins) {
    StartChild(english, {.stars = 30});
    OpenMap();
    Tap(Pipes().front());
    ASSERT_TRUE(ReachesLevel());
    // The power goes once the first save with the new words in it is on the disk.
    const auto file = Child().GetSaveFilePath();
    const std::size_t before = Child().map.wordsOnMap.size();
    const int coinsBefore = Child().game.goldCoins;
    // The move that puts the new words on the disk is itself let through, as isOff is tested
    // before it is set. Every later operation on the save or in its folder fails, so whatever was
    // not in that one save is lost.
    FileFaults::Set([&, isOff = false](const FileOperation& operation) mutable {
        if (operation.path != file && operation.path.parent_path() != file.parent_path())
            return FileFault::None;
        if (isOff) return FileFault::Fail;
        isOff = operation.kind == FileOperation::Kind::Move && operation.path == file &&
                Child().map.wordsOnMap.size() > before;
        return FileFault::None;
    });
    ExpectError("nothing was saved");
    ExpectError("The last good copy of");
    ScoreManager::AddCoin(7);
    FinishLevel();
    RunFor(6);
    FileFaults::Clear();
    // Checks the profile in memory first. Had the level earned no coins, the check on the saved
    // ones below could not tell a loss from nothing to lose.
    ASSERT_GT(Child().game.goldCoins, coinsBefore) << "The level earned nothing";

    const auto saved = SaveManager::ReadProfile(Child().fileId);
    ASSERT_GT(saved->map.wordsOnMap.size(), before);
    EXPECT_GT(saved->game.goldCoins, coinsBefore) << "The level's coins were lost";
    for (const auto& word : saved->map.wordsOnMap) {
        EXPECT_FALSE(
            BookWordManager::GetBookProgressByGUID(word->bookWordGUID, *saved)->finderTag().empty())
            << "It could not be opened in the book";
    }
}

TEST_F(MapTest, ALevelWonWithoutItsWordsIsDoneEvenIfItsReportCannotBePacked) {
    StartChild(english, {.stars = 30});
    Backend backend;
    backend.Route("POST", "/report", BackendResponse{});
    Globals::currentBuildVariation()->diagnosticsUrl = backend.url("/report");
    OpenMap();
    Tap(Pipes().front());
    ASSERT_TRUE(ReachesLevel());
    RunFor(1);
    const auto completed = Child().map.missionsCompletedInEachWorld;
    // Fails just the reading of the dump that goes into the report, so saving the profile still
    // works.
    FileFaults::Set([](const FileOperation& operation) {
        const bool packs = operation.kind == FileOperation::Kind::Read &&
                           operation.path.filename() == "pPrefsDump.json";
        return packs ? FileFault::Fail : FileFault::None;
    });
    ExpectError("No keywords found");
    ExpectError("without gathering all keywords");
    ExpectError("No report of the missing keywords: Cannot read");
    // Ends the level with no keyword raised. FinishLevel would raise them, and would then wait for
    // words on the map, so it does not serve here.
    UIManager::Instance->ShowMissionCompleteScreen();
    ASSERT_TRUE(RunUntil([&] { return Child().map.missionsCompletedInEachWorld != completed; }));
    FileFaults::Clear();
    EXPECT_NE(SaveManager::ReadProfile(Child().fileId)->map.missionsCompletedInEachWorld,
              completed);
    // A report that could not be packed is not sent in part: the backend has seen no request.
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(MapTest, AWordSavedOnTheMapWithoutItsFinderIsGivenOne) {
    StartChild(english, {.stars = 30});
    const auto unsolved = *std::ranges::find_if(
        Child().book.bookProgress, [](const auto& progress) { return !progress->isSolved(); });
    ASSERT_TRUE(unsolved->finderTag().empty());
    // The word is marked as placed and also listed on the map, so the two records agree and the
    // missing finder is the one fault. Opening the map must fill it in and keep the word's button.
    unsolved->SetHasBeenPlacedOnMap();
    Child().map.wordsOnMap.push_back(
        std::make_shared<MapWord>(MapWord{0, unsolved->guid(), false}));
    OpenMap();
    EXPECT_FALSE(unsolved->finderTag().empty());
    EXPECT_EQ(MapWordManager::instance->GetAllMapWordButtonObjects().size(), 1);
}

TEST_F(MapTest, RocketComesAfterTenMissionsAndLeavesInThreeSeconds) {
    StartChild(english, {.stars = 30});
    // With the count already at ten, a single win brings the rocket, which sets the count back to
    // 0 and takes its level from the fourth collection.
    Child().map.levelsGeneratedSinceBonusLevel = 10;
    OpenMap();
    Win();
    const auto rocket = SceneObject::FindAny<BonusMissionButton>();
    ASSERT_TRUE(rocket);
    EXPECT_EQ(Child().map.levelsGeneratedSinceBonusLevel, 0);
    EXPECT_TRUE(std::ranges::count(LevelManager::instance->levelCollections[3].levels,
                                   rocket->GetMission()->level));

    Tap(rocket);
    const double tapped = Time::time();
    ASSERT_TRUE(ReachesLevel());
    constexpr double curtainSeconds = 1;
    // The rocket's 3.35 seconds and the curtain's 1 make 4.35, so from 4.15 to 4.55 passes.
    EXPECT_NEAR(Time::time() - tapped, 3.35 + curtainSeconds, 0.2);
    FinishLevel();
}

TEST_F(MapTest, TrollKeepsTheTrophy) {
    StartChild(english, {.stars = WordsUpTo(3)});
    OpenMap();
    Tap("Trophy Button");
    const double tapped = Time::time();
    ASSERT_TRUE(RunUntil([] { return Child().map.trophyGivenToTroll; }));
    EXPECT_NEAR(Time::time() - tapped, 7.375, 0.1);
    // The restart shows that the gift was saved: the trophy does not return, and the troll is
    // drawn holding it from the start.
    Restart();
    EXPECT_FALSE(Target::Find("Trophy"));
    EXPECT_EQ(MapTroll::instance->img->sprite().name(), "mountain_troll_holding_trophy");
}

TEST_F(MapTest, WordsAfterTheBookAreSolvedOnTheMapAndMakeRoom) {
    using Tumo::Jigsaw::V2::JigsawV2;
    StartChild(english, {.stars = WordsUpTo(3)});
    OpenMap();
    while (!Pipes().empty()) ASSERT_NO_FATAL_FAILURE(Win());
    // Taken after the last win, when no pipe is left, so that the difference below comes from the
    // solved words alone.
    const int stars = Child().game.projectedStarsEarned;
    const auto words = SceneObject::FindAll<MapWordButton>();
    for (const auto& word : words) {
        // Copied before the tap, because solving the word destroys its button, and the reference
        // is null by the check below.
        const std::string guid = word->GetMapWord().bookWordGUID;
        Tap(word);
        JigsawV2::Hide(true);
        RunFor(2);
        EXPECT_FALSE(word);
        EXPECT_FALSE(Child().book.postBookWords.Contains(guid));
    }
    // One star for each word: with five words in the sea, the count rises by five. The places they
    // leave let pipes come back.
    EXPECT_EQ(Child().game.projectedStarsEarned, stars + std::ssize(words));
    EXPECT_FALSE(Pipes().empty());
}

TEST_F(MapTest, OnlyTheWordThatIsAskedForOpensTheGate) {
    StartChild();
    OpenMap();
    // Opens the gate and gives the position, from 0, of the ordinal found in its question. A
    // question with none of them would give the number of ordinals, a position that no word has.
    const auto ask = [&] {
        Tap("Settings");
        RunFor(0.4);
        const std::string& question = SceneObject::FindAny<SettingsButton>()->question->text();
        const auto ordinals = GateQuestions::Of(english).ordinals;
        return std::ranges::find_if(
                   ordinals, [&](auto word) { return question.find(word) != question.npos; }) -
               ordinals.begin();
    };
    const auto answer = [&](auto position) {
        Tap(fmt::format("Gate Word {}", position));
        RunFor(0.4);
        EXPECT_FALSE(Target::Find("Parent Lock"));
    };
    auto asked = ask();
    for (int round = 0; round < 30; round++) {
        // The next word along, going round at nine: asked 8 gives 0. It is always one of the nine
        // words and not the one asked for.
        const auto wrong = (asked + 1) % 9;
        answer(wrong);
        asked = ask();
        // The new question must not ask for the word just tapped, or tapping one word again and
        // again would open the gate.
        EXPECT_NE(asked, wrong);
    }
    // This app has no family framework, which is what the way out finds.
    EXPECT_FALSE(Logged("no family to go to"));
    answer(asked);
    EXPECT_TRUE(Logged("no family to go to"));
}

TEST_F(MapTest, TheGatesLongSentenceWrapsWithEveryWordAGoodTarget) {
    for (const Language language : {Language::German, Language::French,
                                    Language::Brazilian_Portuguese, Language::US_English}) {
        for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(language), size.x, size.y));
            StartApp();
            Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            StartChild(language);
            OpenMap();
            Tap("Settings");
            RunFor(0.4);
            const auto gate = SceneObject::FindAny<SettingsButton>();
            const Rect panel = Target("Parent Lock").ScreenRect();
            EXPECT_TRUE(Rect({}, size).Contains(panel.min) && Rect({}, size).Contains(panel.max));
            std::vector<Rect> words;
            // Stops at the first number that has no word, so the words must be numbered from 0
            // without a gap.
            for (int i = 0; const auto found = Target::Find(fmt::format("Gate Word {}", i)); i++) {
                const Rect word = Target(found).ScreenRect();
                // A tenth of the height is 72 pixels at all three sizes.
                EXPECT_GE(word.height(), size.y / 10) << i;
                EXPECT_GE(found->Get<Label>()->fontSize(), gate->question->fontSize()) << i;
                EXPECT_TRUE(panel.Contains(word.min) && panel.Contains(word.max)) << i;
                // Shrunk by a pixel on each side, so that neighbours may touch or round into each
                // other without counting as overlapping.
                for (const Rect& other : words) EXPECT_FALSE(word.Grown(-1).Overlaps(other)) << i;
                EXPECT_TRUE(Target(found).IsReachable()) << i;
                words.push_back(word);
            }
            // At least nine and not exactly nine, since the number of words shown may differ
            // between languages.
            EXPECT_GE(words.size(), 9u);
            QuitApp();
        }
    }
}

TEST_F(MapTest, FaultyRecordsGiveWayToNewOnesAndTakeNoRoom) {
    StartChild(english, {.stars = 8});
    OpenMap();
    Win();
    MapData& map = Child().map;
    // Refers to the profile's own list, so after the map opens again it shows the repaired records
    // without being fetched anew.
    auto& records = map.missionsOnMap.world_1;
    // One past the last node, as the valid ones are 0 to 4. The mission's words are copied before
    // the map opens, because its record may then be replaced.
    records[0].nodeIndex = 5;
    const std::vector<std::string> strayed = records[0].keywordsGUIDS;
    records[1].keywordsGUIDS = {"unknown"};
    // Copies the pointers, so the comparison after the repair asks for the very same records in
    // the same order, not just equal ones.
    const auto sound = map.wordsOnMap;
    // The faulty words go in front of the sound ones, so the repair has to drop from the start of
    // the list and keep what follows. The first names a known word at place 10, the second an
    // unknown word at place 1.
    map.wordsOnMap.insert(map.wordsOnMap.begin(),
                          {std::make_shared<MapWord>(MapWord{10, sound.at(0)->bookWordGUID}),
                           std::make_shared<MapWord>(MapWord{1, "unknown"})});
    ExpectError("faulty saved");
    ExpectError("unknown");
    OpenMap();
    EXPECT_EQ(SceneObject::FindAll<MapWordButton>().size(), sound.size());
    EXPECT_EQ(map.wordsOnMap, sound);
    // The words of the mission that had lost its place go to a mission again.
    for (const auto& guid : strayed) {
        EXPECT_TRUE(std::ranges::any_of(records, [&](const auto& record) {
            return std::ranges::count(record.keywordsGUIDS, guid);
        })) << guid;
    }
    for (const MissionIdentifierObject& record : records) {
        EXPECT_TRUE(record.nodeIndex >= 0 && record.nodeIndex < 5);
        for (const auto& guid : record.keywordsGUIDS)
            EXPECT_TRUE(BookWordManager::IsBookWord(guid, english)) << guid;
    }
    // Counts every button, visitable or not, so neither a button without a record nor a record
    // without a button gets by.
    EXPECT_EQ(SceneObject::FindAll<MissionButton>().size(), records.size());

    StartChild(english, {.fileId = "new"});
    OpenMap();
    auto& tutorial = Child().map.missionsOnMap.tutorial;
    ASSERT_EQ(tutorial.size(), 1u);
    // The tutorial has a single mission, so its faulty record has to be replaced at once, or the
    // child would have nothing to play.
    tutorial[0].keywordsGUIDS = {"unknown"};
    OpenMap();
    ASSERT_EQ(tutorial.size(), 1u);
    EXPECT_TRUE(BookWordManager::IsBookWord(tutorial[0].keywordsGUIDS.at(0), english));
    EXPECT_EQ(Pipes().size(), 1u);
}

TEST_F(MapTest, MoreMissionsInASaveThanTheWorldHasNodesAreLeftOutAndPlayGoesOn) {
    StartChild(english, {.stars = 8});
    OpenMap();
    auto& records = Child().map.missionsOnMap.world_1;
    const std::size_t placed = records.size();
    // As a later version with more missions to a world might save them.
    records.resize(placed + 5);
    ExpectError("no free node");
    OpenMap();
    const std::size_t nodes = Pipes().size();
    EXPECT_GT(nodes, placed);
    EXPECT_EQ(std::ranges::count_if(records, &MissionIdentifierObject::isPlaced), nodes);

    // With every node taken, a won mission has nowhere to be replaced, and the rest still play.
    Win();
    // Each win takes one pipe away and brings none, so the count falls by one and then by two.
    EXPECT_EQ(Pipes().size(), nodes - 1);
    Win();
    EXPECT_EQ(Pipes().size(), nodes - 2);
}

TEST_F(MapTest, AMissionCompletedAwayFromTheMapIsNotReplaced) {
    StartChild(english, {.stars = 8});
    OpenMap();
    // The new app loads the profile but not the map's scene, so the level manager and the mission
    // manager are added by hand, and MapManager has no instance.
    StartApp();
    ASSERT_TRUE(SaveManager::ChangeProfile("auto"));
    ASSERT_FALSE(MapManager::instance);
    AddLevelManager();
    SceneObject::Create("Missions")->Add<MissionManager>();
    const auto mission = MissionManager::GetMission(Child().map.missionsOnMap.world_1.at(0));
    // Copies the words of every record, so that the comparison below sees a change made in place.
    // ReplaceMission must refuse before it touches the save.
    const auto keywords = [] {
        std::vector<std::vector<std::string>> all;
        for (const auto& record : Child().map.missionsOnMap.world_1)
            all.push_back(record.keywordsGUIDS);
        return all;
    };
    const auto before = keywords();
    ExpectError("no map");
    EXPECT_FALSE(MissionManager::instance->ReplaceMission(Child(), *mission));
    EXPECT_EQ(keywords(), before);
}

TEST_F(MapTest, LevelsDoNotRepeatAndWaterNeedsASwimmer) {
    auto& levels = AddLevelManager()->levelCollections[0].levels;
    levels.clear();
    // Levels 0 and 1 have water and the other four are dry. Six draws with "y" among the vowels
    // must give all six before any comes again.
    for (int i = 0; i < 6; i++) levels.push_back(std::make_shared<Level>(Level{.hasWater = i < 2}));
    std::set<std::shared_ptr<Level>> drawn;
    for (int i = 0; i < 6; i++)
        drawn.insert(MissionCreator::GetNewLevel(World::world1, {"o", "y"}));
    EXPECT_EQ(drawn.size(), 6);
    // Twelve draws from four dry levels have to repeat, and even then a level with water must not
    // come up for "o" alone.
    for (int i = 0; i < 12; i++)
        EXPECT_FALSE(MissionCreator::GetNewLevel(World::world1, {"o"})->hasWater);

    // A world of water still gives a level to a mission without a swimmer, and one without
    // levels gives none; each says so.
    std::erase_if(levels, [](const auto& level) { return !level->hasWater; });
    ExpectError("no level without water");
    const auto wet = MissionCreator::GetNewLevel(World::world1, {"o"});
    ASSERT_TRUE(wet);
    EXPECT_TRUE(wet->hasWater);
    levels.clear();
    // The pools are reset along with the emptied list, so that no level left in them from the
    // draws above can be given.
    MissionCreator::ResetLevelPools();
    ExpectError("has no level");
    EXPECT_FALSE(MissionCreator::GetNewLevel(World::world1, {"o"}));
}

}  // namespace

TEST_F(MapTest, InWinterSnowFallsOnlyOverTheSnowyIsland) {
    StartChild();
    // Set before the map opens, so that the scene is built for winter whatever the date of the
    // run.
    Globals::currentBuildVariation()->seasonOverride = Season::Winter;
    OpenMap();
    const auto snow = SceneObject::Find("Weather")->FindChild("Snow");
    ASSERT_TRUE(snow && snow->activeInHierarchy());
    const Rect sky = Target("Weather").ScreenRect();
    // Pixels to one unit of the interface: 1280 pixels across 2560 units would give 0.5. The
    // particles' area is given in units and needs this to be compared with the nodes on the
    // screen.
    const float scale = sky.width() / UiRect::Of(SceneObject::Find("Weather"))->width();
    const ParticleSettings& fall = snow->Get<UiParticles>()->settings;
    const Rect area = Rect::FromCenter(Target(snow).ScreenRect().center(), fall.shapeSize * scale);
    for (const auto& node : SceneObject::FindAll<MapNode>()) {
        const float x = Target(node->sceneObject()).ScreenRect().center().x;
        const bool inSnow = node->sceneObject()->parent()->name == "world3";
        // Works both ways: a node of world3 outside the snow fails, and so does any other node
        // within it. Only x is compared, as the snow falls down across the heights.
        EXPECT_EQ(x > area.min.x && x < area.max.x, inSnow) << node->sceneObject()->name;
    }
}

TEST(GateQuestions, AskForTheWordAsEachLanguageSaysIt) {
    const struct {
        Language language;
        int position;
        const char* question;
    } cases[]{{Language::US_English, 2, "Tap the third word"},
              {Language::German, 1, "Tippen Sie auf das zweite Wort"},
              {Language::Brazilian_Portuguese, 5, "Toque na sexta palavra"},
              {Language::LatAm_Spanish, 5, "Toca la sexta palabra"}};
    for (const auto& [language, position, question] : cases) {
        // Positions count from 0, so 2 asks for the third word and 5 for the sixth. The ordinal is
        // put into the language's own sentence, so its form has to suit the grammar there, as in
        // "zweite" or "sexta".
        const GateQuestions asked = GateQuestions::Of(language);
        EXPECT_EQ(fmt::format(fmt::runtime(asked.instruction), asked.ordinals.at(position)),
                  question);
    }
}
