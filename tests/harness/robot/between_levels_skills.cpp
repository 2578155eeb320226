/*
 * Gives the robot its moves outside the levels: on the map, in the book, at the introduction, and
 * in the dialogs and jigsaws that come up in between. A skill first looks whether its situation is
 * on the screen and returns false if not; true means that it dealt with the turn, even if it just
 * waited. Skills that change the scene let time pass for the curtain to close after the tap, and
 * the checks for an open curtain keep taps out of a transition.
 */
#include <algorithm>

#include "family/shell/rating/rate_app_dialog.h"
#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_slot.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/progress/book_chapter_lock.h"
#include "game/books/reader/book_manager.h"
#include "game/books/reader/book_page.h"
#include "game/books/words/puzzle_button.h"
#include "game/flow/interface/mission_complete_screen.h"
#include "game/flow/introduction/introduction.h"
#include "game/flow/map/landmarks/season_lock.h"
#include "game/flow/map/landmarks/trophy.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/map/words/map_word_button.h"
#include "game/flow/missions/mission_button.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/obstacles/traps/cage_intro.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/button.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/robot/skills.h"
#include "tests/harness/target.h"

using Tumo::Jigsaw::V2::JigsawV2;

namespace {

constexpr double dragSeconds = 0.35;
/// For the curtain to close, after a tap that leaves the scene.
constexpr double leavingSeconds = 1.2;

bool IsCurtainOpen() {
    // A scene without a transition manager has no curtain to wait for and counts as open.
    return !TransitionManager::instance || !TransitionManager::instance->IsActive();
}

bool TapToLeave(Robot& robot, const Target& target) {
    if (!robot.TryTap(target)) return false;
    robot.harness.RunFor(leavingSeconds);
    return true;
}

bool TapNamed(Robot& robot, const char* name) {
    return Target::Find(name) && robot.TryTap(name);
}

bool IsMapReady() {
    return MapSupervisor::instance && MapSupervisor::isMapReady() && IsCurtainOpen();
}

// Null during a transition, under a jigsaw, or when there is no book, so that the book's skills
// need a single check.
Ref<BookManager_2> OpenBook() {
    return IsCurtainOpen() && !JigsawV2::isShowing() ? BookManager_2::instance()
                                                     : Ref<BookManager_2>();
}

}  // namespace

bool SolveJigsaw(Robot& robot) {
    if (!JigsawV2::isShowing()) return false;
    // At most one piece is dragged per call. If the jigsaw is not being played, or the piece due
    // is slotted or out of reach, the call just lets time pass and still returns true.
    if (JigsawV2::instance->isPlaying()) {
        const auto& state = JigsawV2::instance->state();
        // The number of the next free slot is also that of the piece to put there: with 3 due,
        // pieces[3] goes to slots[3].
        const int due = state.nextAvailableSlot();
        if (const auto piece = state.pieces[due];
            !piece->isSlotted() && Target(piece).IsReachable())
            robot.harness.Drag(piece, Target::AtScreenPoint(Target(state.slots[due]).ScreenPoint()),
                               dragSeconds);
    }
    robot.harness.RunFor(dragSeconds);
    return true;
}

bool PassIntroduction(Robot& robot) {
    if (Scenes::active()->buildIndex != static_cast<int>(SceneId::Introduction) || !IsCurtainOpen())
        return false;
    if (Target::Find("Play")) return TapToLeave(robot, "Play");
    if (!TapNamed(robot, "US_English")) return false;
    robot.harness.RunFor(0.5);
    // Its result does not count: the language has been tapped, so the turn is used even if no
    // Confirm came up.
    TapNamed(robot, "Confirm");
    robot.harness.RunFor(leavingSeconds);
    return true;
}

bool EscapeCage(Robot& robot) {
    const auto cage = SceneObject::FindAny<CageIntro>();
    if (!cage || !IsCurtainOpen()) return false;
    // Until the cage is solved, a call is one tap on it; after that, the Verozero to trap is
    // dragged to the straw.
    if (!cage->IsSolved()) return robot.TryTap(cage);
    if (!cage->verozeroToTrap || !Target(cage->verozeroToTrap).IsReachable()) return false;
    robot.harness.Drag(cage->verozeroToTrap, Target::AtScreenPoint(Target("Straw").ScreenPoint()),
                       1);
    robot.harness.RunFor(leavingSeconds);
    return true;
}

bool CloseParentGate(Robot& robot) {
    // Beside the question, as a child who cannot read it would.
    const auto dimmer = Target::Find("Gate Dimmer");
    const Target beside(0.5f, 0.1f);
    // The touch has to land on the dimmer itself. If something else lies over that point, a tap
    // there would not reach the gate.
    if (!dimmer || beside.Touched() != dimmer) return false;
    robot.harness.Tap(beside);
    robot.harness.RunFor(0.5);
    return true;
}

bool SkipRating(Robot& robot) {
    const auto dialog = SceneObject::FindAny<Zevrin::Family::UserDialogSystem::RateAppDialog>();
    return dialog && TapNamed(robot, "Close");
}

bool WatchMissionComplete(Robot& robot) {
    if (!MissionCompleteScreen::isShowing()) return false;
    robot.harness.RunFor(0.5);
    return true;
}

bool OpenChapter(Robot& robot) {
    if (!OpenBook()) return false;
    for (const auto& lock : SceneObject::FindAll<BookChapterLock>()) {
        // A lock whose tap fails does not end the search; the next one is tried.
        if (lock->IsReadyToOpen() && TapToLeave(robot, lock->lockContainer)) return true;
    }
    return false;
}

bool OpenWordInBook(Robot& robot) {
    const auto book = OpenBook();
    if (!book || !book->GetCurrentLeftPage()) return false;
    return std::ranges::any_of(
        book->GetCurrentLeftPage()->GetPuzzleButtonsOnPage(), [&](const auto& word) {
            return word->GetState() == PuzzleButton::PuzzleButtonState::Found && robot.TryTap(word);
        });
}

bool LeaveBook(Robot& robot) {
    if (!OpenBook()) return false;
    // The card of a star put together comes in a moment later, and a child who left at once
    // would never see it.
    if (RewardUI::isShowing()) return true;
    return TapToLeave(robot, "Back Button");
}

bool GiveTrophy(Robot& robot) {
    return IsMapReady() && Trophy::instance && Trophy::instance->button->activeInHierarchy() &&
           !SaveManager::currentProfile()->map.trophyGivenToTroll &&
           TapToLeave(robot, Trophy::instance->button);
}

bool OpenSeasonLock(Robot& robot) {
    if (!IsMapReady()) return false;
    const auto profile = SaveManager::currentProfile();
    for (const auto& lock : SceneObject::FindAll<SeasonLock>()) {
        const int needed = BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
            lock->chapterIndex, profile->language);
        // An exact match: if 20 words are needed by the end of the chapter, 20 stars bring the
        // tap, while 19 or 21 do not. The first such lock decides, whether its tap succeeds or
        // not.
        if (!profile->book.chaptersOpened.at(lock->chapterIndex) &&
            profile->game.starsEarned == needed)
            return TapToLeave(robot, lock->cover);
    }
    return false;
}

bool OpenWordOnMap(Robot& robot) {
    return IsMapReady() &&
           std::ranges::any_of(SceneObject::FindAll<MapWordButton>(), [&](const auto& word) {
               // A word still falling is passed over until it has landed.
               return word->hasLandedInWater() && TapToLeave(robot, word);
           });
}

bool StartMission(Robot& robot) {
    // A word that is still in the air comes first.
    return IsMapReady() && !SceneObject::FindAny<MapWordButton>() &&
           std::ranges::any_of(SceneObject::FindAll<MissionButton>(), [&](const auto& button) {
               return button->IsVisitable() && TapToLeave(robot, button->button);
           });
}
