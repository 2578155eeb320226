/*
 * Runs one round of a word puzzle, from laying out the letters to reading the word and hiding
 * everything again. Initalise starts SpawnText, which makes a slot for each letter, queues those
 * that are not given and, once a scene transition has ended, brings out the first crystals. After
 * that the slots drive the round: an accepted crystal goes through RemoveCrystal, then
 * GoToNextCrystal brings out another and moves the turn on. When no open slot is left, AdvanceTurn
 * starts Complete, which empties the slot list for the next round. The queues of letters and
 * positions are filled and popped in pairs, so they keep the same length.
 */
#include "game/books/jigsaw_first/jigsaw_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/books/book_feedback.h"
#include "game/books/jigsaw/crystal_templates.h"
#include "game/books/jigsaw/text_reader.h"
#include "game/books/jigsaw_first/jigsaw_pieces.h"
#include "game/books/words/puzzle_button.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/current_language.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/words/vowels.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/async/wait.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_settings.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/widgets.h"

using Tumo::Jigsaw::V2::JigsawCrystalData;

namespace Tumo::Obsolete::Jigsaw::V1 {
namespace {

namespace Narrator = Audio::AssetBundleSounds::Narrator;

// In UI units.
constexpr float widestWord = 1000, wordHeight = 110, largestScale = 1.25f;
constexpr Vec2 plateMargins{175, 60};
constexpr int starsPerCrystal = 3, mostCrystalsInTurn = 3;
constexpr float shortestSound = 0.35f, soundOverlap = 0.05f;
constexpr float pauseAfterFanfare = 0.8f, pauseAfterWord = 0.5f, pauseBeforeClosing = 0.3f;

/// Nothing if the language's dictionary lacks the word, or its entry does not add up to it.
std::optional<PhoneticDictonaryEntry> LookUp(const std::string& word) {
    // A missing dictionary is read as an empty list, so the word is simply not found.
    const auto text = Resources::LoadText(
        LocalizationManager::TextAssetPath(CurrentLanguage(), "phoneticDictonary"));
    for (const auto& entry : ReadJson<std::vector<PhoneticDictonaryEntry>>(text.value_or("[]"))) {
        // ReadSounds relies on both tests: the pieces must cover the word's slots exactly, and
        // each piece needs its own phonem. For example "ship" cut into "sh", "i" and "p" needs
        // three phonems.
        if (entry.word == word && Strings::Join(entry.spelling, "") == word &&
            entry.spelling.size() == entry.phonems.size())
            return entry;
    }
    return std::nullopt;
}

}  // namespace

void PhoneticDictonaryEntry::Describe(JsonFields& f) {
    f("word", word);
    f("spelling", spelling);
    f("phonems", phonems);
}

// The container is shown before SpawnText starts, because that routine gives up if it finds it
// hidden. The scale is reset because Complete leaves it at 1.2 after a word with a clip. With
// skipJigsaw, Complete runs without SpawnText, so no slots are made for the round.
void JigsawManager::Initalise() {
    StopAllRoutines();
    container->SetActive(true);
    container->SetLocalScale(1);
    firstLetterSolved_ = false;
    StartRoutine(skipJigsaw ? Complete() : SpawnText());
}

Routine JigsawManager::SpawnText() {
    const std::u32string letters = Unicode::Decode(task);
    Vec2 size{};
    // Widths add up, but the height is that of the last letter, since y is cleared before each
    // addition.
    for (const char32_t letter : letters)
        size = Vec2(size.x, 0) + JigsawCrystalData::SizeOf(letter);
    // A word 500 wide would fit at 2 and is held to 1.25, while one 2000 wide shrinks to 0.5. The
    // lower bound of 1 avoids a division by zero for an empty task.
    scale_ = std::min(largestScale, widestWord / std::max(size.x, 1.f));
    image->uiRect()->SetSize(size * scale_ + plateMargins);

    // Starting half the width to the left centres the row on 0; x is the left edge of the next
    // letter.
    float x = -size.x * scale_ / 2;
    for (const char32_t letter : letters) {
        const Vec2 box = JigsawCrystalData::SizeOf(letter) * scale_;
        const Vec2 at(x + box.x / 2, wordHeight);
        x += box.x;
        // A letter with no crystal data can't be dragged, so it is given just as a vowel is.
        const bool isGiven =
            !JigsawCrystalData::Has(letter) ||
            StringExtensionMethods::IsVowel(Unicode::Encode(letter), CurrentLanguage());
        puzzleText_.push_back(PuzzleText::AddTo(container, Place::Center(box, at), letter,
                                                JigsawCrystalData::fontSize * scale_, isGiven));
        if (isGiven) continue;
        crystalsToSpawn_.push_back(letter);
        crystalSpawnPositions_.push_back(at);
    }
    // The wait can last many frames, and the puzzle may have been hidden meanwhile, hence the
    // check after it.
    while (TransitionManager::instance && TransitionManager::instance->IsActive())
        co_await NextFrame();
    if (!IsShowing()) co_return;

    SpawnCrystals();
    hasBeenInitalised = true;
    // The turn starts from the first slot, and AdvanceTurn then steps over the given ones. A word
    // with nothing to drag goes straight on to Complete.
    actualNextInLine_ = 0;
    AdvanceTurn();
}

void JigsawManager::SpawnCrystals() {
    const auto profile = SaveManager::currentProfile();
    // Whole division gives 1 crystal for 0 to 2 stars, 2 for 3 to 5 and 3 for 6 to 8. From 9 stars
    // on the count passes the limit, and the whole word comes out at once.
    int count = profile->game.starsEarned / starsPerCrystal + 1;
    if (count > mostCrystalsInTurn) {
        count = static_cast<int>(crystalsToSpawn_.size());
        // Shuffling only the positions keeps the letters coming out in word order. Unshuffled, a
        // crystal appears at its own slot's position.
        if (profile->map.missionsOnMap.hasCompletedTutorial())
            Random::Shuffle(crystalSpawnPositions_);
    }
    while (count-- > 0) SpawnCrystal();
}

void JigsawManager::SpawnCrystal() {
    // With the queue used up this does nothing, so GoToNextCrystal can call it after every
    // accepted crystal.
    if (crystalsToSpawn_.empty()) return;
    spawnedCrystals_.push_back(DragableCrystal::AddTo(container, crystalsToSpawn_.front(),
                                                      crystalSpawnPositions_.front(), scale_));
    crystalsToSpawn_.pop_front();
    crystalSpawnPositions_.pop_front();
}

// New crystals join at the back, so the front one has been out the longest.
Ref<SceneObject> JigsawManager::GetNextCrystalInOrder() const {
    return spawnedCrystals_.empty() ? Ref<SceneObject>() : spawnedCrystals_.front()->sceneObject();
}

Ref<SceneObject> JigsawManager::GetCorrectPlacementForNextCrystal() const {
    return actualNextInLine_ < puzzleText_.size() ? puzzleText_[actualNextInLine_]->sceneObject()
                                                  : Ref<SceneObject>();
}

bool JigsawManager::ACrystalIsBeingDragged() const {
    return std::ranges::any_of(spawnedCrystals_,
                               [](const auto& crystal) { return crystal->GetIsBeingMoved(); });
}

Ref<PuzzleText> JigsawManager::SlotAt(Vec2 worldPoint) const {
    for (const auto& slot : puzzleText_) {
        if (slot->Get<UiRect>()->worldBounds().Contains(worldPoint)) return slot;
    }
    return {};
}

void JigsawManager::RemoveCrystal(const Ref<DragableCrystal>& crystal) {
    firstLetterSolved_ = true;
    std::erase(spawnedCrystals_, crystal);
    crystal->sceneObject()->Destroy();
}

void JigsawManager::GoToNextCrystal() {
    SpawnCrystal();
    AdvanceTurn();
}

// Slots filled earlier or given from the start are stepped over, so the turn only moves to the
// right.
void JigsawManager::AdvanceTurn() {
    while (actualNextInLine_ < puzzleText_.size() && puzzleText_[actualNextInLine_]->isPlaced())
        actualNextInLine_++;
    const auto due = GetCorrectPlacementForNextCrystal();
    twinkleEffect->SetActive(static_cast<bool>(due));
    if (!due) return void(StartRoutine(Complete()));
    twinkleEffect->SetPosition(due->position());
    twinkleEffect->SetAsLastSibling();
    // This comes last because the slot may accept an early crystal at once and so call AdvanceTurn
    // again from inside. Moving the twinkle after it would put it back on a slot already filled.
    due->Get<PuzzleText>()->SetNextInLine();
}

// One sound may cover several slots. With "sh", "i", "p" the first pass plays one phonem, bounces
// slots 0 and 1 and leaves slot at 2. Without an entry each letter is its own sound.
Routine JigsawManager::ReadSounds() {
    const auto entry = LookUp(Unicode::ToLower(task));
    for (std::size_t slot = 0, sound = 0; slot < puzzleText_.size(); sound++) {
        const float seconds =
            entry
                ? Tumo::Jigsaw::V2::PlayPhonic(entry->phonems[sound])
                : Narrate(Narrator::Letters::TryFind(Unicode::Encode(puzzleText_[slot]->letter())));
        for (int left = entry ? Unicode::Length(entry->spelling[sound]) : 1; left > 0; left--)
            Bounce(puzzleText_.at(slot++)->sceneObject(), 0.2f);
        co_await RealSeconds(std::max(shortestSound, seconds - soundOverlap));
    }
}

Routine JigsawManager::Complete() {
    AudioClipManager::Play(Sounds::UI_Jigsaw_WordComplete);
    co_await RealSeconds(pauseAfterFanfare);
    co_await ReadSounds();
    if (const auto clip = Narrator::Words::TryFind(task)) {
        const float seconds = Narrate(clip);
        // The word grows for exactly as long as its clip lasts.
        Tween::Scale(container, 1.2f, seconds);
        co_await RealSeconds(seconds + pauseAfterWord);
    }
    // The slots still exist when the event is raised; they are destroyed after the closing pause.
    JigsawPuzzleCompleteEvent.Raise();
    co_await RealSeconds(pauseBeforeClosing);

    // Taking the button out of the member keeps a later round without a button from completing
    // this one again.
    if (const auto button = std::exchange(currentPuzzleButton, {})) button->Complete();
    hasBeenInitalised = false;
    // SpawnText appends to puzzleText_, so the list has to be left empty here.
    for (const auto& slot : std::exchange(puzzleText_, {})) slot->sceneObject()->Destroy();
    container->SetActive(false);
}

void ColliderResizer::OnStart() {
    const Rect view = Camera::main()->visibleRect();
    const Vec2 middle = view.center();
    const Rect walls[]{
        // The order must match the children: top, bottom, left, right. Each wall is 1 thick and
        // centred on the edge, so half of it reaches into the view.
        Rect::FromCenter({middle.x, view.max.y}, {view.width(), 1}),
        Rect::FromCenter({middle.x, view.min.y}, {view.width(), 1}),
        Rect::FromCenter({view.min.x, middle.y}, {1, view.height()}),
        Rect::FromCenter({view.max.x, middle.y}, {1, view.height()}),
    };
    for (int i = 0; const Rect& wall : walls) {
        const auto child = sceneObject()->child(i++);
        child->SetPosition(wall.center());
        child->Get<BoxCollider>()->SetSize(wall.size());
    }
}

Ref<JigsawManager> BuildFirstJigsaw(const Ref<Camera>& camera) {
    const auto walls = SceneObject::Create("Walls");
    // ColliderResizer finds these by child index, so their order matters, not their names.
    for (const char* name : {"Top", "Bottom", "Left", "Right"})
        walls->AddChild(name)->Add<BoxCollider>();
    walls->Add<ColliderResizer>();

    const auto manager =
        CreateCanvas("First Jigsaw", {.camera = camera})->sceneObject()->Add<JigsawManager>();
    manager->container = AddRect(manager, "Container")->sceneObject();
    // The size is provisional; SpawnText fits the plate to the word.
    manager->image = AddPanel(manager->container, "Plate",
                              Place::Center({700, 300}, {0, wordHeight}), Theme::teal);
    ParticleSettings twinkle = Twinkle();
    twinkle.shapeSize = {80, 140};
    manager->twinkleEffect = AddRect(manager->container, "Twinkle", {})->sceneObject();
    // The twinkle is moved in front of its siblings each turn, so it must let presses through to
    // the crystals.
    manager->twinkleEffect->Add<UiParticles>(twinkle)->pickable = false;
    manager->container->SetActive(false);
    return manager;
}

}  // namespace Tumo::Obsolete::Jigsaw::V1
