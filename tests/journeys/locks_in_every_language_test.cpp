// In each language, every kind of lock is opened by a finger: the padlock and the spinner lock of
// two traps, the writing lock of a cage, and the keyhole lock screen for each vowel.

#include <optional>
#include <set>

#include "game/content/localization/localization_manager.h"
#include "game/diagnostics/debug_missions/mission_builder.h"
#include "game/flow/levels/level_scene.h"
#include "game/foundation/mission.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "game/locks/keyhole/keyhole.h"
#include "game/locks/keyhole/lock_screen.h"
#include "game/locks/lock_manager.h"
#include "game/locks/parts/lock_speech.h"
#include "game/obstacles/traps/cage.h"
#include "game/obstacles/traps/trap.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/core/enum_names.h"
#include "platform/scene/tiled_map.h"
#include "platform/text/unicode.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"
#include "tests/journeys/placeholder_ear.h"

namespace {

/// Whose world and look the level below borrows.
constexpr const char* levelName = "Mossy Hollow";

/// A flat level: the Verozeros come in at the left, a cage hangs over them, and two traps stand
/// on the way to the goal.
const char* const lockedLevel = R"(
<map orientation="orthogonal" width="90" height="19" tilewidth="100" tileheight="100">
 <objectgroup>
  <object id="1" type="Ground" x="0" y="1500" width="9000" height="400"/>
  <object id="2" type="Start" x="900" y="1000"/>
  <object id="3" type="Goal" x="8400" y="1350"/>
  <object id="4" type="Word" x="6000" y="1360"/>
  <object id="5" type="Word" x="7000" y="1360"/>
  <object id="6" type="Cage" x="1700" y="1000"/>
  <object id="7" type="Trap" x="2400" y="1500"/>
  <object id="8" type="Trap" x="4000" y="1500"/>
 </objectgroup>
</map>)";

class LocksInEveryLanguage : public AppTest, public testing::WithParamInterface<Language> {
protected:
    Language language() const { return GetParam(); }
    const Alphabet& alphabet() const { return LocalizationManager::RequireAlphabet(language()); }

    /// With a mission of two Verozeros at least, so that one can be caged and another is free.
    void PlayLockedLevel() {
        StartChild(language(), {.stars = 12});  // Past the tutorial, which has no back button.
        const auto vowels = VerozeroHelper::RemoveVowelVariants(alphabet().vowels, language());
        ASSERT_GE(vowels.size(), 2u);
        const auto mission =
            Tamrion::Helpers::MissionBuilder().AddVowels({vowels[0], vowels[1]}).SetSeed(1).Get();
        ChooseMission(levelName, mission);
        OpenScene([mission] {
            BuildLevelScene(*mission->level, TiledMap::Parse(lockedLevel, "locked.tmx"));
        });
        RunFor(6);
    }

    /// Leads a free Verozero that eats the bait to it, and then plays until the lock that springs
    /// is open.
    void SpringAndOpen(Robot& robot, const Ref<Trap>& trap) {
        const auto free = Robot::FreeVerozeros();
        const auto eater = std::ranges::find_if(
            free, [&](const Ref<Verozero>& verozero) { return verozero->Eats(trap->GetVowel()); });
        ASSERT_NE(eater, free.end()) << trap->GetVowel();
        ASSERT_TRUE(robot.Lead(
            *eater, [&] { return trap->bait->sceneObject()->position2D(); },
            [&] { return trap->IsTriggered(); }))
            << robot.Describe();
        ASSERT_TRUE(robot.PlayUntil([&] { return trap->IsSolved(); }, 90)) << robot.Describe();
    }

    /// Touches the dots of the shown keyhole in order, as a finger would, until it opens. Gives
    /// the vowel that it showed, or nothing if it did not open.
    std::optional<std::string> TraceKeyhole(const Ref<LockScreen>& screen) {
        const auto shown = std::ranges::find_if(screen->keyholes, [](const Ref<Keyhole>& each) {
            return each->sceneObject()->activeInHierarchy();
        });
        if (shown == screen->keyholes.end()) return std::nullopt;
        RunFor(1);
        for (const auto& dot : (*shown)->lockCheckpoints) {
            Tap(Target::AtScreenPoint(dot->position2D()));
            RunFrames(2);
        }
        if (!RunUntil([&] { return !screen->IsShowingLockScreen(); }, 10)) return std::nullopt;
        return (*shown)->vowel;
    }
};

TEST_P(LocksInEveryLanguage, ARobotOpensEachKindOfLockByTouch) {
    const PlaceholderEar ear;
    ASSERT_NO_FATAL_FAILURE(PlayLockedLevel());
    std::multiset<TestType> shown;
    Object listener;
    LockManager::onLockShown.Subscribe(&listener, [&](TestType type) { shown.insert(type); });
    Robot robot(*this);

    const auto cage = SceneObject::FindAny<Cage>();
    ASSERT_TRUE(cage && cage->trappedVerozero());
    ASSERT_TRUE(robot.PlayUntil([&] { return cage->IsSolved(); }, 90)) << robot.Describe();
    for (const auto& trap : SceneObject::FindAll<Trap>()) {
        SCOPED_TRACE(trap->sceneObject()->position2D().x);
        ASSERT_NO_FATAL_FAILURE(SpringAndOpen(robot, trap));
    }
    // Each lock opens at its first try, so each kind was shown once.
    EXPECT_THAT(shown, testing::UnorderedElementsAre(TestType::WritingLock, TestType::PlateLock,
                                                     TestType::SpinnerLock));
    const CurriculumData& curriculum = SaveManager::currentProfile()->curriculum;
    EXPECT_EQ(curriculum.plateLockResults.size(), 1u);
    EXPECT_EQ(curriculum.spinnerLockResult.size(), 1u);
    EXPECT_EQ(curriculum.writingLockResults.size(), 1u);

    // No obstacle opens the keyhole lock screen, so it is put over the level; each vowel of the
    // language is traced on it.
    const auto canvas = CreateCanvas("Keyhole Locks", {.sortingOrder = 100})->sceneObject();
    const auto screen =
        BuildLockScreen(AddRect(canvas, "Keyhole Screen")->sceneObject(), alphabet().vowels);
    int opened = 0;
    LockScreen::On_LockUpdate.Subscribe(&listener, [&](bool solved) { opened += solved; });
    std::set<std::string> traced;
    int openings = 0;
    for (const std::string& vowel : alphabet().vowels) {
        SCOPED_TRACE(vowel);
        // The capital comes one time in four.
        const auto both = [&] {
            return traced.contains(vowel) && traced.contains(Unicode::ToUpper(vowel));
        };
        for (int i = 0; i < 40 && !both(); i++, openings++) {
            screen->ChangeKeyhole(vowel);
            screen->sceneObject()->SetActive(true);
            AudioOutput::ClearHistory();
            const auto form = TraceKeyhole(screen);
            ASSERT_TRUE(form);
            traced.insert(*form);
            // Its face says the vowel as the finger comes down.
            const auto clip = LockSpeech::FindClip(*form);
            ASSERT_TRUE(clip) << *form;
            EXPECT_THAT(AudioOutput::playedClips(), testing::Contains(clip->name())) << *form;
        }
        EXPECT_TRUE(both());
    }
    EXPECT_EQ(traced.size(), 2 * alphabet().vowels.size());
    EXPECT_EQ(opened, openings);
    EXPECT_EQ(ear.heard, 0);
    EXPECT_FALSE(Logged("Couldn't find"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocksInEveryLanguage, testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
