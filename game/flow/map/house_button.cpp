/*
 * Runs the houses on the map, from wrapped parcel to open door. MapHouseManager sorts the buttons
 * by stars and gives each its state from the saved progress, again whenever a star is collected. A
 * tap goes through OnClick to Act, which unwraps the house, sends the child to the troll, or
 * brings the owner out and then visits. Unwrapping reports back to the manager, which makes the
 * next locked house appear. SetState is the one place where a state becomes visible, so all
 * changes go through it.
 */
#include "game/flow/map/house_button.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/flow/game_master.h"
#include "game/flow/map/landmarks/map_troll.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_pictures.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/map/pawns/map_pawn.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/effects/unscaled_particles.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/rewards/houses/house_scene.h"
#include "game/save/profile.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

using Tamrion::Helpers::EventHelper;
using enum HouseButton::HouseState;

namespace {

constexpr float doorstepDistance = 1.25f;
constexpr float appearDelay = 1.5f, appearSeconds = 1.5f;
constexpr float hoverScale = 1.5f, hoverSeconds = 0.25f;
constexpr float wobblePause = 2, wobbleAngle = 4, wobbleSeconds = 0.05f;
constexpr int wobbles = 4;
/// Beyond this the owner would step out into the sea.
constexpr float easternShore = 400;

// Returns a reference into the current profile, so writing to it changes the saved data. A profile
// must be loaded.
HouseProgress& ProgressOf(const HouseButton& button) {
    return *SaveManager::currentProfile()->houses.GetHouseProgressByActorIndex(button.plan.owner);
}

}  // namespace

void HouseButton::OnEnable() {
    // When all pawns are sent home, the owner counts as inside again, so the next tap brings them
    // out instead of starting a visit.
    MapPawnManager::OnAllGoHomeEvent.Subscribe(this, [this] {
        ownerIsOut_ = false;
        GoInside(myMapPawn_);
    });
}

void HouseButton::OnDisable() {
    MapPawnManager::OnAllGoHomeEvent.Unsubscribe(this);
}

int HouseButton::GetStarsRequired() const {
    // The price depends on the language, so a change of language can change which houses are
    // affordable.
    return Globals::houses().GetHouseInfo(plan.owner).GetStarRequirement(CurrentLanguage());
}

bool HouseButton::HasEnoughStars() const {
    return SaveManager::currentProfile()->game.starsEarned >= GetStarsRequired();
}

void HouseButton::SetState(HouseState state) {
    // UNLOCKED shows the open house, LOCKED only a cross without shadow, and the two wrapped
    // states their own parcel, with or without a price. Each object is switched on or off here, so
    // calling this again with the same state does no harm.
    currentState_ = state;
    house->SetActive(state == UNLOCKED);
    cross->SetActive(state == LOCKED);
    shadow->SetActive(state != LOCKED);
    wrappedHouse->SetActive(state == WRAPPED_AND_LOCKED);
    wrappedHouseNoLock->SetActive(state == WRAPPED_NO_LOCK);
    // The hint shows only until the first house has been unwrapped.
    tapHint->SetActive(state == WRAPPED_NO_LOCK &&
                       SaveManager::currentProfile()->houses.GetNumberOfHousesUnlocked() == 0);
    priceText->SetText(std::to_string(GetStarsRequired()));
    Get<Button>()->SetInteractable(state != LOCKED);
    Get<HitArea>()->pickable = state != LOCKED;
    // The wobble loops forever, and states are set again with every star. Without the kill, a
    // second wobble would run on top of the first.
    shakeSequence_.Kill();
    if (state == WRAPPED_NO_LOCK) StartShaking();
}

void HouseButton::StartShaking() {
    // One round lasts 2.425 seconds: a pause of 2, eight turns of 0.05 and a return of 0.025. It
    // turns the parcel, not the root, so it doesn't mix with the scale tweens of taps and
    // hovering.
    const auto sequence = Tween::Sequence(this).AppendInterval(wobblePause);
    for (int i = 0; i < wobbles; i++) {
        for (const float angle : {-wobbleAngle, wobbleAngle})
            sequence.Append(Tween::LocalRotate(wrappedHouseNoLock, angle, wobbleSeconds));
    }
    // Back to upright is half the way of a full swing from side to side, so it takes half the
    // time.
    sequence.Append(Tween::LocalRotate(wrappedHouseNoLock, 0.f, wobbleSeconds / 2));
    shakeSequence_ = sequence.SetLoops(Tween::forever);
}

void HouseButton::Appear() {
    const bool isFree = HasEnoughStars();
    SetState(isFree ? WRAPPED_NO_LOCK : WRAPPED_AND_LOCKED);
    // A hover or tap tween still running on the root would compete with this one for the scale.
    Tween::KillAll(sceneObject());
    Tween::Scale(sceneObject(), 1, appearSeconds)
        .From(0.f)
        .SetEase(Ease::OutElastic)
        .SetDelay(appearDelay)
        .OnStart([isFree] {
            AudioClipManager::Play(isFree ? Sounds::Map_Interactables_PopOut
                                          : Sounds::Map_Interactables_PopIn);
        });
}

void HouseButton::OnClick() {
    // The state is looked at in Act, when the supervisor runs the callback, not at the moment of
    // the tap.
    MapSupervisor::WhenReady(this, [this] { Act(); });
}

void HouseButton::Act() {
    // Finishes running scale tweens first, so that the punch starts from a settled size and
    // doesn't leave the house slightly too big or small.
    Tween::CompleteAll(sceneObject());
    if (currentState_ == WRAPPED_NO_LOCK) return Unwrap();
    Tween::PunchScale(sceneObject(), {0.2f, 0.2f, 0}, 0.3f).SetEase(Ease::InOutQuad);
    // A house that is still too dear opens the troll's book instead.
    if (currentState_ == WRAPPED_AND_LOCKED) return MapTroll::instance->OpenBook();
    ownerIsOut_ ? Visit(myMapPawn_) : GoOutside();
}

void HouseButton::Unwrap() {
    // Set before the manager is told: the next house appears during that call, and its SetState
    // asks how many houses are unlocked to decide on the tap hint.
    ProgressOf(*this).houseUnlocked = true;
    SetState(UNLOCKED);
    MapHouseManager::instance->NotifyHouseUnwrapped(*this);
    // After the achievements have counted it: a house is unwrapped only once.
    SaveManager::currentProfile()->Save();
    smokePuff->Get<MakeParticleSystemIgnoreTimescale>()->Play();
    Audio::AssetBundleSounds::Narrator::Names::Energetic
        .GetByVowel(plan.verozeroKey, CurrentLanguage())
        .Play(Audio::AudioChannels::Narrator);
    AudioClipManager::Play(Sounds::Map_Interactables_Unlock);
}

void HouseButton::GoOutside() {
    // This button listens for the call home too, so ownerIsOut_ is set only further down; set
    // earlier, it could be cleared again by its own handler.
    MapPawnManager::OrderAllToGoHome();
    const Vec3 door = sceneObject()->position();
    if (!myMapPawn_) {
        myMapPawn_ = MapPawnManager::instance->CreatePawn(plan.owner, door);
        // The pawn is made once and reused for later outings. It starts at scale zero, so it isn't
        // seen standing in the door.
        myMapPawn_->sceneObject()->SetLocalScale(0);
    }
    // The side's value is the direction: from a door at x 10 the owner walks to 11.25 on the right
    // or 8.75 on the left.
    myMapPawn_->Walk(door + Vec3(static_cast<int>(spawnSide) * doorstepDistance, 0, 0), 1);
    ownerIsOut_ = true;
    AudioClipManager::Play(Sounds::Map_Interactables_Select);
}

void HouseButton::GoInside(const Ref<MapPawn>& pawn) {
    if (pawn) pawn->Walk(sceneObject()->position(), 0);
}

void HouseButton::Visit(const Ref<MapPawn>& pawn) {
    using namespace Tumo::SceneManagement;
    GoInside(pawn);
    AudioClipManager::Play(Sounds::UI_HUD_VerozeroTabChange);
    // The map is marked busy and the current mission cleared before the load, so the house opens
    // without a mission set.
    MapManager::instance->SetMapBusy(true);
    MissionManager::SetCurrentMission(nullptr);
    // A pawn other than this house's own is a guest, whose actor is handed on before the scene
    // changes. On a visit by tap the two are the same.
    if (pawn != myMapPawn_) GameMaster::PrepareGuestForVisit(pawn->actorIndex);
    SceneManager::LoadScene(plan.scene, LoadSceneMode::Single, true);
}

void HouseButton::ScaleUp() {
    // Finishing the previous hover tween first keeps quick enter and leave events from piling up.
    Tween::CompleteAll(sceneObject());
    Tween::Scale(sceneObject(), hoverScale, hoverSeconds);
}

void HouseButton::ScaleDown() {
    Tween::CompleteAll(sceneObject());
    Tween::Scale(sceneObject(), 1, hoverSeconds);
}

void MapHouseManager::OnStart() {
    // Inactive buttons must be included, because InitHouses hides some and has to be able to show
    // them later.
    buttons_ = sceneObject()->GetAllInChildren<HouseButton>(Inactive::Include);
    // InitHouses and NotifyHouseUnwrapped both rely on this order to find the next house to open.
    std::ranges::sort(buttons_, {}, [](const auto& button) { return button->GetStarsRequired(); });
    InitHouses();
    EventHelper::onStarCollected.Subscribe(this, &MapHouseManager::InitHouses);
}

void MapHouseManager::InitHouses() {
    const bool isPastTutorial =
        SaveManager::currentProfile()->map.missionsOnMap.hasCompletedTutorial();
    // Set once the first house that isn't open has been met. With prices 5, 10 and 20, 12 stars
    // and the first house unwrapped, the states are UNLOCKED, WRAPPED_NO_LOCK and LOCKED; with 8
    // stars the second is WRAPPED_AND_LOCKED.
    bool oneIsWrapped = false;
    for (const auto& button : buttons_) {
        const bool isShown = isPastTutorial && button->GetStarsRequired() != HouseInfo::neverShown;
        button->sceneObject()->SetActive(isShown);
        if (!isShown) continue;
        // An unwrapped house also needs its stars now, so it closes again if its price rises above
        // what the child has.
        if (ProgressOf(*button).houseUnlocked && button->HasEnoughStars()) {
            button->SetState(UNLOCKED);
        } else if (std::exchange(oneIsWrapped, true)) {
            button->SetState(LOCKED);
        } else {
            button->SetState(button->HasEnoughStars() ? WRAPPED_NO_LOCK : WRAPPED_AND_LOCKED);
        }
    }
}

void MapHouseManager::NotifyHouseUnwrapped(const HouseButton& unwrapped) {
    // Hidden houses are passed over. As the list is sorted, the first match is the cheapest locked
    // house; after the last one there is none, but the event still goes out.
    const auto next = std::ranges::find_if(buttons_, [](const auto& button) {
        return button->isActiveAndEnabled() && button->state() == LOCKED;
    });
    if (next != buttons_.end()) (*next)->Appear();
    EventHelper::onHouseUnwrapped.Raise(unwrapped.plan.owner);
}

void AddHouseButton(const Ref<SceneObject>& parent, const std::string& sceneName, Vec2 position) {
    const auto plan = std::ranges::find(HousePlan::all(), sceneName, &HousePlan::sceneName);
    if (plan == HousePlan::all().end()) throw ArgumentError("No house is called " + sceneName);
    const auto root = AddSpot(parent, sceneName, position);
    // The button keeps a reference to the plan, not a copy, so the plans must outlive it.
    const auto button = root->Add<HouseButton>(*plan);
    MakeMapButton(root, Vec2(Theme::childTarget))->onClick.Subscribe(button, &HouseButton::OnClick);
    // At exactly 400 the owner still steps out to the right.
    if (position.x > easternShore) button->spawnSide = HouseButton::SpawnSide::Left;

    const auto addLook = [&](const char* name, const std::string& sprite) {
        const auto look = AddPicture(root, name, "map/houses/" + sprite, {0, -36})->sceneObject();
        // Every look starts hidden; SetState later turns on those that belong to the state.
        look->SetActive(false);
        return look;
    };
    button->shadow = addLook("Shadow", "shadow");
    button->cross = addLook("Cross", "cross");
    button->house = addLook("Open", plan->art);
    button->wrappedHouseNoLock = addLook("Wrapped", "wrapped");
    button->wrappedHouse = addLook("Wrapped And Locked", "priced");
    button->priceText =
        AddLabel(button->wrappedHouse, "Stars", Place::Bottom({50, 34}, 12).Moved({15, 0}),
                 {.size = 26, .bold = true, .wrap = false});
    button->tapHint = AddUiTapHint(root)->sceneObject();
    button->tapHint->SetActive(false);
    // With no rate and no loop it gives a single burst of 18, and only when Unwrap plays it.
    button->smokePuff = AddParticles(root, "Puff",
                                     {.sprite = "map/things/puff",
                                      .playOnEnable = false,
                                      .loop = false,
                                      .rate = 0,
                                      .burst = 18,
                                      .lifetime = {0.5f, 0.9f},
                                      .speed = {80, 240},
                                      .size = {36, 64},
                                      .drag = 3});
    // It goes off while a reward card holds the game still.
    button->smokePuff->sceneObject()->Add<MakeParticleSystemIgnoreTimescale>();
}
