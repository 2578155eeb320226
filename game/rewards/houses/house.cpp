/*
 * Runs a Verozero's house: it places the owned furniture, saves it on leaving, chooses the next
 * present, and brings in guests. The saved progress is the source when the house starts, and from
 * then on the furniture list is, until SaveFurniture writes it back. Dragged objects report to the
 * house, which uses them together with the owner and guest to decide whether to show the inside.
 * Presents are chosen from the owner's shopping list by comparing it with what is owned and what
 * is still wrapped.
 */
#include "game/rewards/houses/house.h"

#include <algorithm>

#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/ui/place_interface.h"
#include "game/foundation/verozero_data.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/rewards/furniture/furniture.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/presents/present_spawner.h"
#include "game/save/profile.h"
#include "game/save/records/house_data.h"
#include "game/save/save_manager.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float thresholdWidth = 1;
constexpr float wallFadeSeconds = 0.5f;
constexpr float guestDropHeight = 3, guestCheckDelay = 2, viewMargin = 0.05f;

}  // namespace

HouseProgress& House::progress() const {
    // Looked up at each call, so it follows the current profile. Don't keep the reference across a
    // change of profile.
    return *SaveManager::currentProfile()->houses.GetHouseProgressByActorIndex(ownerActorIndex);
}

// Tests a circle of radius 1 and not a point, so an object counts as indoors slightly before its
// middle has crossed the edge.
bool House::IsIndoors(const Ref<SceneObject>& object) {
    return static_cast<bool>(Physics::Overlap(
        QueryShape::Circle(object->position2D(), thresholdWidth), LayerMask::Of(Layers::HOUSE)));
}

void House::OnEnable() {
    Tamrion::Helpers::EventHelper::onVisit.Subscribe(this, &House::OnVisitEvent);
}

void House::OnDisable() {
    Tamrion::Helpers::EventHelper::onVisit.Unsubscribe(this);
}

void House::OnStart() {
    const auto ui = SceneObject::FindAny<IPlaceInterface>();
    ui->ChangeProgressBarComposition(Location::House);
    // Furniture is written when the player leaves, so moving a piece doesn't save by itself.
    ui->onLeaving.Subscribe(this, &House::SaveFurniture);
    houseOwner->SetVerozeroVisible(true);
    VerozeroPool::instance->currentVerozero = houseOwner;
    std::vector actors{ownerActorIndex};
    // The guest is optional, but if there is one already, its sounds are loaded along with the
    // owner's.
    if (guest) actors.push_back(guest->GetActorIndex());
    Audio::AssetBundleSoundLoader::PreLoadHouse(actors);
    LoadFurniture();
}

void House::OnDestroy() {
    Audio::AssetBundleSoundLoader::UnloadHouse();
}

void House::LoadFurniture() {
    for (const OwnedFurniture& owned : progress().ownedFurniture) {
        const FurnitureInfo* info = FurnitureCollection::instance().Find(owned.prefabUniqueId);
        if (!info) {
            Log::Error("Unknown furniture: " + owned.prefabUniqueId);
            continue;
        }
        furniture.push_back(info->Instantiate(owned.position, sceneObject()->parent()));
        furniture.back()->SetOrientation(owned.orientation);
    }
    isLoaded_ = true;
}

void House::SaveFurniture() {
    // Leaving before the furniture is loaded would otherwise replace the saved list with an empty
    // one.
    if (!isLoaded_) return;
    auto& owned = progress().ownedFurniture;
    // The list is rebuilt from the pieces in the scene, which also records their new positions and
    // orientations.
    owned.clear();
    for (const auto& piece : furniture)
        owned.push_back(
            {piece->info.uniqueID, piece->sceneObject()->position(), piece->orientation()});
    SaveManager::currentProfile()->Save();
}

void House::AddHouseItem(const Ref<Furniture>& newItem) {
    // Joining this list is what gets the piece saved at the next SaveFurniture.
    furniture.push_back(newItem);
    Tamrion::Helpers::EventHelper::onFurnitureReceived.Raise(ownerActorIndex, newItem);
}

const FurnitureInfo* House::GetNextPresent() const {
    const auto list =
        FurnitureCollection::instance().GetShoppingList(ownerActorIndex, CurrentLanguage());
    const auto wrapped = presentSpawner->GetListOfFurnitureInPresents();
    // Wrapped presents count as if already bought. With 5 items on the list, 3 bought and 2
    // wrapped, nothing is left to give.
    if (progress().GetBoughtFromListCount() + wrapped.size() >= list.size()) return nullptr;
    const auto next = std::ranges::find_if(list, [&](const FurnitureInfo* item) {
        return std::ranges::count(wrapped, item) == 0 &&
               std::ranges::count(progress().ownedFurniture, item->uniqueID,
                                  &OwnedFurniture::prefabUniqueId) == 0;
    });
    // If every item is already owned or wrapped although the count allows another, the first is
    // given again. The list can't be empty here, since the check above would have returned.
    return next == list.end() ? list.front() : *next;
}

// True if this piece is the last one: no other present is waiting and the list has nothing more to
// give. The new piece may still be listed as wrapped, so it is taken out first.
bool House::IsFullWith(const Ref<Furniture>& newItem) const {
    auto wrapped = presentSpawner->GetListOfFurnitureInPresents();
    std::erase(wrapped, &newItem->info);
    return wrapped.empty() && !GetNextPresent();
}

void House::OnUpdate() {
    const auto isIndoors = [](const auto& thing) {
        // The guest can be null, which counts as not indoors.
        return thing && IsIndoors(thing->sceneObject());
    };
    const bool isInside =
        isIndoors(houseOwner) || isIndoors(guest) || std::ranges::any_of(movingObjects_, isIndoors);
    if (isInside) {
        CameraController::current()->AddTarget(sceneObject(), {1, 0});
    } else {
        CameraController::current()->RemoveTarget(sceneObject());
    }
    // Moves by a share of the frame time, so a full fade takes half a second at any frame rate and
    // can turn round midway.
    outside->SetAlpha(
        Math::MoveTowards(outside->alpha(), isInside ? 0 : 1, Time::deltaTime() / wallFadeSeconds));
}

void House::OnVisitEvent(ActorIndex actor) {
    const auto& everybody = VerozeroDataLibrary::data();
    const auto data = std::ranges::find(everybody, actor, &VerozeroData::actorIndex);
    // An actor without data can't be spawned, so this leaves the present guest as it was.
    if (data == everybody.end())
        return Log::Error("Verozero: {} could not be spawned!", EnumName(actor));
    guest = VerozeroPool::instance->SpawnVerozero(data->verozeroKey);
    if (!guest) return;
    // Lifted by 3 from where the pool placed it, so the guest arrives from above.
    guest->sceneObject()->Translate({0, guestDropHeight, 0});
    guest->SetVerozeroVisible(true);
    StartRoutine(AddGuestToView());
}

// A guest that has never been in view would get no paddle to find it by.
Routine House::AddGuestToView() {
    co_await Seconds(guestCheckDelay);
    // A guest that can be seen after the delay needs no help. The margin is passed along to the
    // view test.
    if (CameraManager::instance->IsWithinView({guest->dragablePawn->GetCharacterTouchCenter(), 0},
                                              viewMargin))
        co_return;
    guest->hasBeenFound = true;
    // Adding and at once removing the guest makes it pass for one that was in view and has left.
    VerozeroPool::instance->AddVerozeroToView(guest);
    VerozeroPool::instance->RemoveVerozeroFromView(guest);
}
