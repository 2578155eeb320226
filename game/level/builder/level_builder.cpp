/*
 * Runs a level from the start of its mission to the entrance of its characters. Pieces register
 * themselves first and loose bodies are held still; the mission's start then fixes the vowels and
 * the seed and starts Build, which fills the level a frame later. Controlled draws reseed the
 * shared generator from the seed and the drawing piece, so they don't depend on how many draws
 * came before. The characters come in once two things have happened, in either order: the curtain
 * has opened, and Build has set levelStarted.
 */
#include "game/level/builder/level_builder.h"

#include <algorithm>

#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/ui/place_interface.h"
#include "game/foundation/verozero_data.h"
#include "game/level/builder/level_obstacles.h"
#include "game/level/builder/vowel_group.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "game/save/records/book_word.h"
#include "game/save/records/level.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/guid.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/scene/scenes.h"
#include "platform/text/unicode.h"

using Tamrion::Helpers::EventHelper;

namespace {
constexpr std::size_t vowelsInBossLevel = 3;
}

void LevelBuilder::OnCreate() {
    instance = this;
    TransitionManager::onOpenedOnNewScene.Subscribe(this,
                                                    &LevelBuilder::TryStartIntroducingCharacters);
}

void LevelBuilder::OnEnable() {
    EventHelper::onVisit.Subscribe(this, &LevelBuilder::OnVisitEvent);
    EventHelper::onMissionStarted.Subscribe(this, &LevelBuilder::OnMissionStarted);
}

void LevelBuilder::OnStart() {
    const auto camera = CameraController::current();
    if (!camera || !StartLocation::instance) return;
    camera->AddTarget(StartLocation::instance->sceneObject());
    camera->MoveInstantlyToTargets();
}

void LevelBuilder::OnUpdate() {
    if (levelStarted) timeSpentInLevel_ += Time::unscaledDeltaTime();
}

void LevelBuilder::OnDisable() {
    EventHelper::onVisit.Unsubscribe(this);
    EventHelper::onMissionStarted.Unsubscribe(this);
}

void LevelBuilder::OnDestroy() {
    Audio::AssetBundleSoundLoader::UnloadLevel();
}

void LevelBuilder::RegisterPossibleKeywordLocation(const Ref<Word>& word) {
    possibleKeywordLocation_.push_back(word);
    HoldUntilFilled(word->rigidbody2D());
}

void LevelBuilder::RegisterVowelGroup(const Ref<VowelGroup>& vowelGroup) {
    vowelsGroups_.push_back(vowelGroup);
    for (const auto& word : vowelGroup->vowels()) HoldUntilFilled(word->rigidbody2D());
}

// A draw depends on where its piece is, and must not depend on how far that has had time to fall.
void LevelBuilder::HoldUntilFilled(const Ref<Body>& body) {
    // Once the level has started, nothing would release the body again. One that is kinematic
    // already is left off the list, or Build would set it moving at the end.
    if (levelStarted || body->isKinematic()) return;
    body->SetKinematic(true);
    heldBodies_.push_back(body);
}

void LevelBuilder::OnMissionStarted(const std::shared_ptr<Mission>& mission) {
    // A mission that is started from within a level is meant for the next one.
    if (currentMission_) return;
    // Set before the calls below, since ChooseVowels and SeedOfMission read it.
    currentMission_ = mission;
    if (const auto ui = SceneObject::FindAny<IPlaceInterface>())
        ui->ChangeProgressBarComposition(Location::Level);
    ChooseVowels();

    if (mission->debugMission) {
        // Debug keywords come as plain texts, so each gets a fresh GUID. That gives keywordsGUID
        // the length that PlaceKeywords counts by. The random GUIDs don't disturb the level, as a
        // debug mission brings its own seed.
        mission->keywordsGUID.resize(mission->debugKeywords.size());
        std::ranges::generate(mission->keywordsGUID, Guid::New);
    }
    ScoreManager::SetKeyWordGUIDSToFind(mission->keywordsGUID);

    // Must come after ChooseVowels: for a keyword that the book lacks, FindKeyword makes a text
    // from the first vowel, and that text goes into the seed.
    seed = SeedOfMission();
    Random::Seed(seed);
    // Build waits a frame before it places anything, so the event below is raised before the level
    // is filled.
    StartRoutine(Build());
    EventHelper::onLevelVowelsRegistered.Raise(vowelsInLevel);
}

void LevelBuilder::ChooseVowels() {
    vowelsInLevel = currentMission_->vowels;
    // Puts the guest's vowel in front, where SpawnCharacters takes its first character from. With
    // the vowels a, e, i, a guest with o gives o, a, e, i, while a guest with i changes places
    // with a and gives i, e, a.
    if (const std::string guest = GetGuestVowel(guestVerozero_); !guest.empty()) {
        const auto place = std::ranges::find(vowelsInLevel, guest);
        if (place == vowelsInLevel.end()) {
            vowelsInLevel.insert(vowelsInLevel.begin(), guest);
        } else {
            std::iter_swap(place, vowelsInLevel.begin());
        }
    }

    const auto& level = currentMission_->level;
    if (!level || level->kind != Level::Kind::Boss) return;
    const int actors = Globals::GameConstants::GetNumberOfVerozerosForLanguage(CurrentLanguage());
    // Vowels that are there already are drawn again, so the level ends up with at least three
    // different ones if the mission's own are distinct. The upper bound of the draw is left out,
    // hence the + 1 to include the last actor.
    while (vowelsInLevel.size() < vowelsInBossLevel) {
        const std::string vowel = GetGuestVowel(ActorIndex(Random::Range(1, actors + 1)));
        if (std::ranges::count(vowelsInLevel, vowel) == 0) vowelsInLevel.push_back(vowel);
    }
}

std::string LevelBuilder::GetGuestVowel(ActorIndex actorIndex) {
    const auto& records = VerozeroDataLibrary::data();
    const auto guest = std::ranges::find(records, actorIndex, &VerozeroData::actorIndex);
    if (guest == records.end()) return "";
    // A key other than "$" is itself the vowel. For a guest with "$", one is picked from the
    // vowels that all such records have in the current language; the guest's own record is among
    // them, so the list is not empty.
    if (guest->verozeroKey != "$") return guest->verozeroKey;

    std::vector<std::string> vowels;
    for (const VerozeroData& data : records) {
        if (data.verozeroKey == "$") vowels.push_back(data.GetVowel(CurrentLanguage()));
    }
    return Random::Pick(vowels);
}

int LevelBuilder::SeedOfMission() const {
    const Mission& mission = *currentMission_;
    if (mission.debugMission) return mission.debugSeed;

    // A mission that lacks either part still gets a seed of its own.
    const auto keyword = mission.keywordsGUID.empty() ? nullptr : FindKeyword(0);
    const unsigned sum = mission.nodeIndex + (keyword ? StringToSeed(keyword->word) : 0);
    // At least 1, so that a first character of zero can't wipe out the sum. For node 4, the
    // keyword "ab" and the consonant "b", the seed is (4 + 97 + 98) * 98 = 19502. The arithmetic
    // is unsigned, so a large product wraps around instead of overflowing.
    const unsigned factor = std::max<unsigned>(Unicode::First(mission.crystalConsonant), 1);
    return static_cast<int>(sum * factor);
}

Routine LevelBuilder::Build() {
    // Gives pieces that start in the same frame as the mission the time to register.
    co_await NextFrame();
    // A copy, because PlaceKeywords removes the slots that it fills from the member, and
    // MakeRoomFor has to see them all.
    const auto slots = possibleKeywordLocation_;
    const auto words = PlaceKeywords();
    const auto vowels = PlaceVowels();
    MakeRoomFor(slots);
    const auto bubbles = obstacles ? obstacles->Place(*this) : std::vector<std::string>{};
    const auto verozeros = SpawnCharacters();
    EventHelper::onLevelPopulated.Raise();
    // Released only now that every position-dependent draw of the steps above is done. The list is
    // emptied in the same go, and a body that has been destroyed meanwhile is skipped.
    for (const auto& body : std::exchange(heldBodies_, {})) {
        if (body) body->SetKinematic(false);
    }
    Audio::AssetBundleSoundLoader::PreloadLevel(verozeros, words, vowels,
                                                {currentMission_->crystalConsonant});
    Audio::AssetBundleSoundLoader::LoadWords(bubbles);
    // The level is the same every time, but playing it is not.
    Random::Seed(static_cast<int>(Time::time()));
    if (obstacles) obstacles->ShowCreatures();

    co_await NextFrame();
    SFX::PlayJingles(Location::Level);
    if (const auto mission = CurrentMission::Get()) {
        EventHelper::onLevelBuilderFinished.Raise(Scenes::active()->name, mission->world,
                                                  mission->isBonusMission);
    }
    // Must be set before the call below, which would otherwise return at once. It also starts the
    // clock in OnUpdate and ends the holding of bodies.
    levelStarted = true;
    if (curtainIsOpen_) TryStartIntroducingCharacters();
}

void LevelBuilder::TryStartIntroducingCharacters() {
    curtainIsOpen_ = true;
    // The order of the two tests matters. If the curtain opens before the level is filled, the
    // first one returns without marking the characters as introduced, so that Build's own call can
    // still bring them in. After that, further calls do nothing.
    if (!levelStarted || std::exchange(charactersIntroduced_, true)) return;
    const auto delays = std::exchange(spawnedNonCagedVerozeros_, {});
    bool anyEnters = false;
    for (const auto& verozero : VerozeroPool::instance->verozerosInScene) {
        // Caged characters have no delay here, and one that has been trapped since it was spawned
        // stays where it is.
        if (delays.contains(verozero) && !verozero->GetIsTrapped()) {
            VerozeroPool::instance->CascadeEnableCharacher(verozero, delays.at(verozero));
            anyEnters = true;
        }
    }
    // When everybody starts in a cage, nobody comes in, and all who will be here are.
    if (!anyEnters) EventHelper::onAllVerozerosSpawned.Raise();
}

void LevelBuilder::Reseed(int staticSourceIdentifier) const {
    // Two remainders of this always add up within 32 bits.
    constexpr int modulus = 1073741823;
    // Each remainder lies within 1073741822 of zero, so the sum stays within 2147483644, just
    // inside an int.
    Random::Seed(seed % modulus + staticSourceIdentifier % modulus);
}

int LevelBuilder::ControlledRandomInt(int staticSourceIdentifier, int min, int max) const {
    Reseed(staticSourceIdentifier);
    return Random::Range(min, max);
}

float LevelBuilder::ControlledRandomFloat(int staticSourceIdentifier, float min, float max) const {
    Reseed(staticSourceIdentifier);
    return Random::Range(min, max);
}

int LevelBuilder::StringToSeed(std::string_view input) {
    // A sum takes no account of order, so "ab" and "ba" give the same seed.
    return Unicode::SumOfUnits(input);
}

int LevelBuilder::SceneObjectToSeed(const SceneObject& object) {
    // The coordinates are added up before the fraction is cut off: (1.5, 2.25, 0) counts as 3.
    // Moving or renaming a piece, or giving it another child, can therefore change what it draws.
    const Vec3 position = object.position();
    return object.layer() + StringToSeed(object.name) +
           static_cast<int>(position.x + position.y + position.z) + object.childCount();
}

const std::string& LevelBuilder::DrawVowelFor(const Component& piece) const {
    const int count = static_cast<int>(vowelsInLevel.size());
    // The reference points into vowelsInLevel, and holds until that list changes.
    return vowelsInLevel.at(ControlledRandomInt(SceneObjectToSeed(*piece.sceneObject()), 0, count));
}
