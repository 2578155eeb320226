/*
 * Three behaviours that run beside a House: one stages the camera, one speaks and one answers an
 * event. The first two are timed routines started in OnStart, and they read House::instance and
 * its houseOwner, so both must be set before these behaviours start. The third waits for
 * HeartEffects::onPosingTogether and adds to the house's furniture list, which is also where it
 * looks for an earlier picture. The price function ties the sentences to the shopping list, since
 * the purse is judged against the next present.
 */
#include "game/rewards/houses/house_life.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/camera/camera_flash.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/level/pawn/heart_effects.h"
#include "game/level/verozero/verozero.h"
#include "game/rewards/furniture/furniture.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/houses/house.h"
#include "game/save/profile.h"
#include "game/save/records/house_progress.h"
#include "game/save/save_manager.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace {

constexpr float openingSeconds = 2, zoomSeconds = 3;
/// Half the view's height, and the least that a narrow screen shows to either side.
constexpr float closeZoom = 9.75f, leastHalfWidth = 16.5f;
constexpr float openingZoomFactor = 1.2f;
constexpr float sentenceDelay = 2, pauseAfterName = 0.2f;
constexpr int wellFurnished = 5;
constexpr float flashSeconds = 0.5f, pictureDropHeight = 25;

// Once the list is used up the price is -1, which a purse of zero or more covers, so a finished
// house draws on the sentences for plentiful coins.
bool CanAffordPresent(const House& house) {
    return SaveManager::currentProfile()->game.goldCoins >=
           HouseSentenceManager::GetNextPresentPrice(house);
}

std::vector<Ref<AudioClip>> SentencesFor(const House& house) {
    using namespace Audio::AssetBundleSounds::Narrator::HouseSentences;
    auto clips = unconditional.GetAll();
    const auto add = [&](const auto& pool) {
        std::ranges::copy(pool.GetAll(), std::back_inserter(clips));
    };
    add(CanAffordPresent(house) ? plentifulCoins : notEnoughCoins);
    if (house.progress().boughtFurnitureCount >= wellFurnished)
        add(QuantityConditional::fivePiecesOfFurniture);
    return clips;
}

}  // namespace

int HouseSentenceManager::GetNextPresentPrice(const House& house) {
    const HouseInfo info = Globals::houses().GetHouseInfo(house.ownerActorIndex);
    const auto* list = info.GetLocalizaedShoppingList(CurrentLanguage());
    const int bought = house.progress().GetBoughtFromListCount();
    // A missing list counts as used up. With three entries and three bought, the index would be
    // one past the end, so this must come before the call of at().
    if (!list || bought >= std::ssize(*list)) return -1;
    // In coins, so that it compares directly with goldCoins. If a sack holds 100, a coolnessFactor
    // of 0 costs 100 and one of 2 costs 300.
    return Globals::gameConstants().goldPrGoldsack * (1 + list->at(bought).coolnessFactor);
}

Routine HouseCam::CloseIn() {
    const auto camera = CameraController::current();
    // The size is half the height, so half the width is the size times the aspect. At 16:9 the
    // width asks for only 9.28 and 9.75 wins; at 4:3 it asks for 12.375, and the view grows taller
    // to keep the sides in.
    const float zoom = glm::max(closeZoom, leastHalfWidth / camera->camera()->aspect());
    // Puts the upper limit exactly one view height above the lower one, which must be set. With a
    // bottom of -2.5 and a size of 9.75, the top is 17.
    const auto topFor = [camera](float size) { return camera->limits.bottom.value() + 2 * size; };
    camera->limits.top = topFor(zoom * openingZoomFactor);
    camera->SetSize(zoom * openingZoomFactor);
    camera->AddTarget(House::instance->houseOwner->sceneObject(), {1, 0});
    camera->MoveInstantlyToTargets();
    camera->refuseRemovingTargets = true;

    co_await Seconds(openingSeconds);
    // The size and the upper limit move with the same duration and easing, so the limit stays one
    // view height above the bottom throughout. Change both together.
    camera->SetSize(zoom, zoomSeconds, Ease::InOutQuad);
    Tween::Between(this, *camera->limits.top, topFor(zoom), zoomSeconds, [camera](float top) {
        camera->limits.top = top;
    }).SetEase(Ease::InOutQuad);
    co_await Seconds(zoomSeconds);
    camera->refuseRemovingTargets = false;
}

Routine HouseSentenceManager::PlayRandomClipFromPool() {
    co_await Seconds(sentenceDelay);
    const auto pool = SentencesFor(*House::instance);
    if (pool.empty()) co_return Log::Error("House sentence pool is empty!");
    const auto sentence = Random::Pick(pool);
    // An empty entry in a pool is a valid draw: it replaces both the name and the sentence with a
    // sound.
    if (!sentence) {
        AudioClipManager::Play(Sounds::Game_VerozeroFarts);
        co_return;
    }
    // Waits out each name before the next, so an owner with several vowels has them said in turn,
    // and the sentence follows the last.
    for (const std::string& vowel : House::instance->houseOwner->GetVowels())
        co_await Seconds(SFX::SayName(vowel) + pauseAfterName);
    Audio::AudioManager::Play(sentence, Audio::AudioChannels::Narrator);
}

void FriendshipPhotos::OnStart() {
    HeartEffects::onPosingTogether.Subscribe(this, &FriendshipPhotos::CaptureFriendshipAsPhoto);
}

void FriendshipPhotos::CaptureFriendshipAsPhoto(const Ref<Verozero>& one,
                                                const Ref<Verozero>& other) {
    const auto house = House::instance;
    const auto guest = one == house->houseOwner ? other : one;
    const FurnitureInfo* frame = FurnitureCollection::instance().FindPictureOf(guest->verozeroKey);
    // Compares addresses, not contents: a piece counts as this picture only if it refers to the
    // same entry of the collection.
    const auto isIt = [frame](const Ref<Furniture>& piece) { return &piece->info == frame; };
    if (!frame || std::ranges::any_of(house->furniture, isIt)) return;

    CameraFlash::FlashCamera(flashSeconds);
    AudioClipManager::Play(Sounds::Houses_TakeFriendshipPhoto);
    const Vec2 between =
        (one->sceneObject()->position2D() + other->sceneObject()->position2D()) / 2.f;
    const auto picture = frame->Instantiate({between.x, between.y + pictureDropHeight, 0},
                                            house->sceneObject()->parent());
    picture->ignoreWallUntilPickedUp = true;
    // Being in this list is what keeps a second pose from making another picture. It goes in
    // before the event, so listeners find the list complete.
    house->furniture.push_back(picture);
    Tamrion::Helpers::EventHelper::onFriendshipPhotoCollected.Raise(picture);
}
