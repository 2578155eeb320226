/*
 * Drives the troll on the map: his picture, his reactions to taps and his trophy. He sleeps until
 * the first star is earned, and most reactions check that first. Opening, closing and changing
 * pose all end in Grumble, which picks the picture and plays the sound; once he has the trophy, it
 * replaces the book poses there.
 */
#include "game/flow/map/landmarks/map_troll.h"

#include <fmt/format.h>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/flow/map/map_pictures.h"
#include "game/flow/ui_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr int poseCount = 3;
constexpr std::string_view holdingTrophy = "holding_trophy";

Sprite Picture(std::string_view name) {
    return fmt::format("MountainTrolls/mountain_troll_{}", name);
}

Sprite BookPicture(std::string_view book, int pose) {
    // Book "open" and pose 2 give "MountainTrolls/mountain_troll_book_open_2".
    return Picture(fmt::format("book_{}_{}", book, pose));
}

bool IsAwake() {
    return SaveManager::currentProfile()->game.starsEarned > 0;
}

}  // namespace

void MapTroll::OnCreate() {
    instance = this;
    // Asleep, he keeps the picture he was built with, and his button stays off.
    if (!IsAwake()) return Get<Button>()->SetInteractable(false);
    // Open and closed books each have their own next pose, so the two run independently.
    nextOpenPose_ = Random::Index(poseCount);
    nextClosedPose_ = Random::Index(poseCount);
    hasTrophy_ = SaveManager::currentProfile()->map.trophyGivenToTroll;
    img->SetSprite(hasTrophy_ ? Picture(holdingTrophy)
                              : BookPicture("closed", Random::Index(poseCount)));
}

void MapTroll::OnClick() {
    if (!IsAwake()) return;
    Tween::CompleteAll(sceneObject());
    Tween::PunchScale(sceneObject(), {0.2f, 0.2f, 0}, 0.3f).SetEase(Ease::InOutQuad);
    AudioClipManager::Play(Sounds::Map_Taps_Troll);
    UIManager::Instance->ShowBook();
}

void MapTroll::OpenBook() {
    if (!IsAwake()) return;
    Shake();
    Grumble("open", nextOpenPose_);
}

void MapTroll::CloseBook() {
    Shake();
    Grumble("closed", nextClosedPose_);
}

void MapTroll::ChangePose() {
    if (!IsAwake()) return;
    Tween::CompleteAll(sceneObject());
    // The punch is a tenth of his current scale, so it stays in proportion.
    Tween::PunchScale(sceneObject(), sceneObject()->localScale() * 0.1f, 0.25f);
    Grumble("open", nextOpenPose_);
}

void MapTroll::Shake() {
    Tween::CompleteAll(sceneObject());
    Tween::ShakeScale(sceneObject(), Vec3(0.075f), 1.5f);
}

void MapTroll::Grumble(std::string_view book, int& nextPose) {
    img->SetSprite(hasTrophy_ ? Picture(holdingTrophy) : BookPicture(book, nextPose));
    // A step of 1 or 2, modulo 3, leads to a different pose: from pose 2 to 0 or 1. The pose moves
    // on even while the trophy hides it.
    nextPose = (nextPose + Random::Range(1, poseCount)) % poseCount;
    SFX::CantReadResponse();
}

void MapTroll::GiveTrophy(bool celebrate) {
    // Set before anything else so that later grumbles keep the trophy in his hands. The profile
    // isn't written here.
    hasTrophy_ = true;
    // The celebrating picture lasts until the next grumble, which swaps it for the one holding the
    // trophy.
    img->SetSprite(Picture(celebrate ? "celebrating" : holdingTrophy));
    if (!celebrate) return;
    Audio::AudioManager::Play(
        Audio::AssetBundleSounds::Narrator::Troll::dialogue[trophyAwardCongratulationsKey],
        Audio::AudioChannels::Narrator);
    AudioClipManager::Play(Sounds::Map_Taps_Troll);
}

Ref<MapTroll> AddMapTroll(const Ref<SceneObject>& parent, Vec2 position) {
    const auto root = AddSpot(parent, "Troll", position);
    const auto troll = root->Add<MapTroll>();
    MakeMapButton(root, {130, 150})->onClick.Subscribe(troll, &MapTroll::OnClick);
    troll->img = AddPicture(root, "Picture", Picture("asleep"), {0, -70});
    // He breathes.
    Tween::ScaleY(troll->img->sceneObject(), 1.03f, 1.8f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    return troll;
}
