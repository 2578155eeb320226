/*
 * Decides when a child needs a hint and sends a hand to the right object. A routine wakes once a
 * real second, asks which place is showing and passes the elapsed time to that place's countdowns;
 * one that runs out while its target is wanted starts a gesture. The countdowns of other places
 * stand still meanwhile. The second manager has no timer: its callers choose the moment, and it
 * moves a hand of its own, so neither hand ends the other's gesture.
 */
#include "game/flow/hints/helping_hand_manager.h"

#include "game/flow/map/map_manager.h"
#include "game/flow/map/words/map_word_manager.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/ui_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/widgets/elements.h"

using Tumo::Obsolete::HelpingHand::Direction;
using Tumo::Obsolete::HelpingHand::HelpingHand;
using Tumo::Obsolete::HelpingHand::HelpingHandManager;

namespace {

constexpr float secondsBetweenHints = 10;

bool IsAt(Location location) {
    return UIManager::Instance && UIManager::Instance->currentLocation == location;
}

Ref<HelpingHand> AddHand(const UiParent& canvas, const char* name) {
    const auto root = AddRect(canvas, name, {})->sceneObject();
    const auto hand = root->Add<HelpingHand>();
    const Sprite sprite = "hud/hand";
    // The sprite's own pivot becomes the picture's, so that the fingertip lands on the point aimed
    // at. The picture can't be picked, or the hand would catch the touch meant for the button
    // beneath it.
    hand->picture =
        AddImage(root, "Picture", {.pivot = sprite.pivot()}, {.sprite = sprite, .pickable = false});
    hand->Park();
    return hand;
}

}  // namespace

// Starts at 5 and refills to 10: a hint wanted from the start is due after about five ticks of one
// second, and then after every ten. A tick on which it isn't needed refills it too, so a target
// that comes back waits the full ten.
bool HelpingHandManager::Countdown::Tick(bool isNeeded, float deltaTime) {
    seconds -= deltaTime;
    const bool isDue = isNeeded && seconds <= 0;
    if (isDue || !isNeeded) seconds = secondsBetweenHints;
    return isDue;
}

void HelpingHandManager::SetTitleScreenTargets(Ref<SceneObject> cageLock,
                                               Ref<SceneObject> verozero) {
    cageLock_ = std::move(cageLock);
    verozero_ = std::move(verozero);
}

void HelpingHandManager::RequestAssistance(const Ref<SceneObject>& target, Ref<Camera> camera) {
    // Set on every request, so that one without a camera goes back to the main camera instead of
    // keeping the last.
    hh->SetNewCamera(std::move(camera));
    hh->ScratchAt(target, Direction::right);
}

Routine HelpingHandManager::Watch() {
    for (;;) {
        const double before = Time::realTime();
        co_await RealSeconds(1);
        const float deltaTime = Time::realTime() - before;
        if (IsAt(Location::TitleScreen)) {
            TitleScreenHint(deltaTime);
        } else if (IsAt(Location::Map)) {
            MapHint(deltaTime);
        } else if (!UIManager::Instance || IsAt(Location::Book)) {
            if (const auto book = SceneObject::FindAny<IBookHints>()) BookHint(*book, deltaTime);
        }
    }
}

void HelpingHandManager::TitleScreenHint(float deltaTime) {
    if (!verozero_ || !verozero_->activeInHierarchy()) return;
    const bool isCaged = verozero_->Get<Verozero>()->GetIsTrappedAndPlayerNotInControl();
    // Only the countdown for the present state runs. If Verozero gets out with 3 seconds left on
    // the lock's hint, the drag hint still begins with its own time.
    if ((isCaged ? tapLock_ : dragVerozero_).Tick(true, deltaTime))
        RequestAssistance(isCaged ? cageLock_ : verozero_);
}

void HelpingHandManager::BookHint(const IBookHints& book, float deltaTime) {
    const auto button = book.FirstPageButton();
    // The button lies at the cover's right foot, and the hand comes from beside the book.
    if (tapPageFlip_.Tick(!!button, deltaTime)) hh->ScratchAt(button, Direction::right);

    const bool isNew = !SaveManager::currentProfile()->map.missionsOnMap.hasCompletedTutorial();
    const auto crystal = book.NextCrystal();
    if (swipeCrystal_.Tick(isNew && crystal, deltaTime)) hh->ScratchAt(crystal, Direction::right);
}

void HelpingHandManager::MapHint(float deltaTime) {
    const auto words = MapWordManager::instance->GetAllMapWordButtonObjects();
    // The words float along the foot of the screen, where the hand comes in from the side, and
    // touches the float at its end so as to leave the word to be read.
    if (tapMapWord_.Tick(MapWordManager::instance->IsAWordNext(), deltaTime)) {
        const auto word = Random::Pick(words);
        hh->ScratchAtSideOf(word, hh->SideNearestTo(word));
    }

    const auto buttons = MapManager::instance->GetAllMissionButtons();
    const bool onlyOneMission =
        MissionManager::GetNumberOfWordsOnMap() == 0 && buttons.size() == 1 && buttons.front();
    // Tick is true only if onlyOneMission is, so the list has a front here and it isn't null.
    if (tapStraw_.Tick(onlyOneMission, deltaTime))
        hh->ScratchAt(buttons.front()->sceneObject(), Direction::up);
}

void HelpingHandManager_2::TapDorasCage(const Ref<SceneObject>& cage) {
    hand->PointAt(cage, Direction::right);
}

void HelpingHandManager_2::DragDoraToTheStraw(const Ref<SceneObject>& verozero,
                                              const Ref<SceneObject>& straw) {
    hand->SwipeFromTo(verozero, straw, Direction::right);
}

void BuildHintHands(int sortingOrder) {
    const auto root = CreateCanvas("Hints", {.sortingOrder = sortingOrder})->sceneObject();
    root->Add<HelpingHandManager>()->hh = AddHand(root, "Hint Hand");
    root->Add<HelpingHandManager_2>()->hand = AddHand(root, "Tutorial Hand");
}
