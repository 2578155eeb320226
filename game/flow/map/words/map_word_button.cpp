/*
 * Runs a found word's button on the map, from its flight out of a mission to the solving of its
 * puzzle. A new word is set up by Init, flies from the mission to its place and lands; a word from
 * the save goes from Init straight to Settle. Both end up bobbing as a child of their place. A tap
 * reads the word aloud at once, but opening waits until the map is ready and the word has landed.
 * Book words lead to the book, while the others open a jigsaw here, and solving it removes the
 * word from the map and the save.
 */
#include "game/flow/map/words/map_word_button.h"

#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/reading/book_reading_manager.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/flow/game_master.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_pictures.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/map/words/map_word_manager.h"
#include "game/foundation/numbers/color_extensions.h"
#include "game/level/verozero/sfx.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/save/records/book_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace {

// In UI units.
constexpr float textSize = 34, textMargin = 26;
constexpr float minWidth = Theme::childTarget, maxWidth = 190, floatHeight = 54;
/// More would cover the words of the other row.
constexpr float touchHeight = 72;
constexpr float bobAmount = 5;

// The flight, in world units and seconds.
constexpr float animationSpeed = 3.5f, shortestFlight = 0.8f, bonusFlight = 1.5f;
constexpr float minExitSpeed = 2, maxExitSpeed = 3;
constexpr int minRotations = 1, maxRotations = 2;
constexpr float maxTiltDegrees = 5;
constexpr float scaleValue = 1.9f;

constexpr float bobLoopDuration = 1.4f;
constexpr float rimVibrance = -50;

}  // namespace

void MapWordButton::Init(const MapWord& mapWord, const std::string& word, Color color,
                         Ref<WordButtonNode> place) {
    mapWord_ = mapWord;
    place_ = std::move(place);
    sceneObject()->name = "Word " + word;
    buttonTextMesh->SetText(word);
    buttonImage->SetColor(color);
    buttonBackground->SetColor(ColorExtensions::AdjustVibrance(color, rimVibrance));

    // The font's advance is scaled from a size of 100 to textSize. An advance of 200 gives 68
    // units of text, and 120 with both margins. The limits keep short words easy to hit and long
    // ones out of their neighbours' way.
    const float textWidth = buttonTextMesh->style().font.Advance(word) * textSize / 100;
    const float width = Math::Clamp(textWidth + 2 * textMargin, minWidth, maxWidth);
    Get<UiRect>()->SetWidth(width);
    place_->wave->uiRect()->SetWidth(width + 2 * textMargin);
}

void MapWordButton::OnStart() {
    // A new word can change which one should show the tutorial's hint.
    MapWordManager::instance->UpdateHint();
}

void MapWordButton::StartMovementAnimation(Vec3 from, float delay, bool bonusMission) {
    // The flag starts out true, for words that are settled without a flight, so it has to be
    // cleared here. Scale 0 hides the word until Fly makes it grow.
    hasLandedInWater_ = false;
    sceneObject()->SetPosition(from);
    sceneObject()->SetLocalScale(0);
    CallAfterRealTime(this, delay, [this, bonusMission] { Fly(bonusMission); });
}

void MapWordButton::Fly(bool bonusMission) {
    AudioClipManager::Play(Sounds::Map_Interactables_PopOut);
    const Ref<SceneObject>& word = sceneObject();
    const Vec3 target = place_->sceneObject()->position();
    // The time follows the distance: 7 world units take 2 seconds, and 1.4 units take 0.8 rather
    // than 0.4. A bonus word has a fixed time, since its fall of 50 units would take over 14
    // seconds at this speed.
    const float seconds =
        bonusMission
            ? bonusFlight
            : std::max(shortestFlight, glm::distance(word->position(), target) / animationSpeed);

    Tween::Jump(word, target, Random::Range(minExitSpeed, maxExitSpeed), 1, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, bonusMission] { Land(bonusMission); });
    // The first three parts add up to the whole flight, so the word is back at its own size as it
    // touches the water. The last two are a small squeeze after landing.
    Tween::Sequence(word)
        .Append(Tween::Scale(word, 1, 0.005f * seconds))
        .Append(Tween::Scale(word, scaleValue, 0.195f * seconds))
        .Append(Tween::Scale(word, 1, 0.8f * seconds).SetEase(Ease::InQuad))
        .Append(Tween::Scale(word, 0.95f, 0.2f))
        .Append(Tween::Scale(word, 1, 0.4f));

    const int turns =
        bonusMission ? Random::Range(2, 4) : Random::Range(minRotations, maxRotations + 1);
    const float tilt = Random::Range(-maxTiltDegrees, maxTiltDegrees);
    const float fullTurn = Random::Value() > 0.5f ? -360 : 360;
    // The angle goes past a full circle on purpose: two turns and a tilt of 3 make 723 degrees,
    // which comes to rest at 3. Without Beyond360 the turns would be lost.
    Tween::Rotate(word, tilt + fullTurn * turns, seconds, Tween::Turn::Beyond360);
}

void MapWordButton::Land(bool bonusMission) {
    // Settle must come first: it sets hasLandedInWater_, without which OpenWhenPossible would only
    // put the tap off again. The exchange lets a tap made in flight open the word once.
    Settle(0.1f);
    SFX::Splash(bonusMission ? SplashType::Normal : SplashType::Small);
    if (std::exchange(opensOnLanding_, false)) OpenWhenPossible();
}

void MapWordButton::Settle(float waveFadeSeconds) {
    hasLandedInWater_ = true;
    Tween::Fade(place_->wave, 1, waveFadeSeconds);
    // Moves the word out of the parent that it flew in. It keeps its own tilt and scale, but its
    // position has to be zeroed, since it was relative to the old parent. Bobbing starts last
    // because it swings from that zero point.
    sceneObject()->SetParent(place_->sceneObject(), SceneObject::Keep::LocalPose);
    sceneObject()->SetAsFirstSibling();
    sceneObject()->SetLocalPosition(Vec3(0));
    StartBobbing();
}

void MapWordButton::StartBobbing() {
    // Chance of its own: a level that is being built beside the map has seeded the shared one.
    RandomGenerator random = Random::Fresh();
    const Ref<SceneObject>& word = sceneObject();
    Tween::LocalMoveY(word, -bobAmount, bobLoopDuration)
        .SetDelay(random.Range(0.f, bobLoopDuration))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    const TweenSequence rocking = Tween::Sequence(word);
    // Rocks to one side and then to the other, up to 5 degrees and at a pace drawn for each side.
    // Yoyo then plays it backwards, so the loop has no jump.
    for (const float side : {1.f, -1.f}) {
        rocking.Append(Tween::LocalRotate(word, side * random.Range(0.f, maxTiltDegrees),
                                          random.Range(4.f, 8.f))
                           .SetEase(Ease::InOutSine));
    }
    rocking.SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

void MapWordButton::OnClick() {
    ReadWord();
    OpenWhenPossible();
}

void MapWordButton::ReadWord() const {
    BookReadingManager::StartReading({});
    // A word without a recording stays silent, and its puzzle opens all the same.
    if (const auto clip =
            Audio::AssetBundleSounds::Narrator::Words::TryFind(buttonTextMesh->text()))
        Audio::AudioManager::Play(clip, Audio::AudioChannels::Narrator);
}

void MapWordButton::OpenWhenPossible() {
    MapSupervisor::WhenReady(this, [this] {
        // Checked inside the callback, because the word may land while the map is still getting
        // ready. If it is still in the air, Land opens it later.
        opensOnLanding_ = !hasLandedInWater_;
        if (hasLandedInWater_) OnClickActions();
    });
}

void MapWordButton::OnClickActions() {
    if (!mapWord_.isPostBookWord) {
        MapManager::instance->SetMapBusy(true);
        return GameMaster::GoToBook(mapWord_.bookWordGUID);
    }
    ProgressBarManager::instance->ShowBackBtn(true);
    Tumo::Jigsaw::V2::JigsawV2::Show(buttonTextMesh->text(),
                                     [self = Ref<MapWordButton>(this)](bool solved) {
                                         // The button may be gone by the time the jigsaw closes.
                                         if (!self) return;
                                         ProgressBarManager::instance->ShowBackBtn(false);
                                         if (!solved) return;
                                         // Counted before the word is deleted, since that is what
                                         // saves the profile: the star and the word's removal are
                                         // stored together.
                                         SaveManager::currentProfile()->game.projectedStarsEarned++;
                                         self->DeleteMapWordButtonEvent();
                                     });
}

// Clears a solved word that came after the book. Its progress, its entry among the words and its
// place on the map all go before the one save, so none of them outlives the others. The check for
// hidden missions comes last, when the place is free.
void MapWordButton::DeleteMapWordButtonEvent() {
    sceneObject()->Destroy();
    Tween::Fade(place_->wave, 0, 0.3f);

    const auto profile = SaveManager::currentProfile();
    // Refers to the button's own copy of the word, so it stays valid while the saved entries are
    // erased.
    const std::string& guid = mapWord_.bookWordGUID;
    std::erase_if(profile->book.postBookProgress,
                  [&](const auto& entry) { return entry->guid() == guid; });
    profile->book.postBookWords.Remove(guid);
    std::erase_if(profile->map.wordsOnMap,
                  [&](const auto& word) { return word->bookWordGUID == guid; });
    profile->Save();
    MapManager::instance->CheckIfThereAreAnyHiddenMissionOnMap();
}

void BuildMapWordButton(const Ref<SceneObject>& root) {
    const auto word = root->Add<MapWordButton>();
    const auto button = MakeMapButton(root, {minWidth, touchHeight});
    button->feedback = {};
    button->onClick.Subscribe(word, &MapWordButton::OnClick);

    // Stretches from side to side, so that the float follows the width that Init sets. The
    // negative margins open up 27 units above and below the middle line, which makes floatHeight.
    const Place across =
        Place::Between(Anchors::left, Anchors::right, Margins::Sides(0, -floatHeight / 2));
    const ImageOptions shape{.sprite = "map/things/float", .pickable = false};
    word->buttonBackground = AddImage(root, "Rim", across.Moved({0, -7}), shape);
    word->buttonImage = AddImage(root, "Float", across, shape);
    word->buttonTextMesh =
        AddLabel(word->buttonImage, "Text", Place::Fill(Margins::Sides(14, -10)).Moved({0, 3}),
                 {.size = textSize, .bold = true, .wrap = false});
    TextStyle style = word->buttonTextMesh->style();
    style.outline = {.color = Theme::paper, .width = 0.1f};
    word->buttonTextMesh->SetStyle(style);
    word->sparkles = AddParticles(root, "Sparkles", MapSparkles({140, 70}));
    word->touchIndicator = AddPointingHand(root, touchHeight / 2);
}
