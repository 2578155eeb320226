/*
 * Books the game's events as flags and counts in the current child's record, and starts and stops
 * the achievements that watch it. LatchEventHooks ties each event to its handlers, all owned by
 * `hooks`, which also tells whether the manager is running. Initialize fills in a missing record,
 * then starts the achievements and lastly the hooks; Shutdown takes down both.
 * UpdateAchievementProgress derives what it can from the rest of the save while nothing is
 * watching.
 */
#include "game/rewards/achievements/achievement_manager.h"

#include <algorithm>

#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/houses/house.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/curriculum/test_results.h"
#include "game/save/profile.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/house_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/static.h"
#include "platform/text/unicode.h"

namespace Tamrion::Achievements {

namespace {

using Helpers::EventHelper;
using Actions = AchievementProgression::Actions;
using Trackables = AchievementProgression::Trackables;

/// Owns the subscriptions to the game's events. There is none while the manager is shut down.
Static<std::shared_ptr<Object>> hooks;

// Fetched at each call and not captured by the handlers, so that an event is booked to the profile
// that is current when it comes.
Actions& Done() {
    return SaveManager::currentProfile()->achievements.actions;
}

Trackables& Counts() {
    return SaveManager::currentProfile()->achievements.trackables;
}

// Stops at the limits of int where a plain sum would overflow. The amount may be negative, as when
// the plant lets go of a word.
void Add(AchievementProgression::Count& count, int amount = 1) {
    count.Set(Math::SaturatingAdd(count.Get(), amount));
}

// Two flags are needed because an achievement may ask for one Verozero or accept anybody.
void SetForActorAndAnybody(AchievementProgression::FlagPerVerozero& flags, ActorIndex actor) {
    flags.Get(actor).Set(true);
    flags.any.Set(true);
}

// A number outside 1 to 3 changes nothing.
void OnChapterComplete(int chapter) {
    if (chapter == 1) Done().Complete_Chapter_1.Set(true);
    if (chapter == 2) Done().Complete_Chapter_2.Set(true);
    if (chapter == 3) Done().Complete_Chapter_3.Set(true);
}

// There is no flag for unlocking chapter 1, so that number is passed over.
void OnChapterUnlocked(int chapter) {
    if (chapter == 2) Done().Unlock_Chapter_2.Set(true);
    if (chapter == 3) Done().Unlock_Chapter_3.Set(true);
}

void OnMapAreaUnlocked(int area) {
    if (area == 2) Done().Unlock_MapArea_Desert.Set(true);
    if (area == 3) Done().Unlock_MapArea_Mountains.Set(true);
}

// The flags can be set again without effect, but the count grows with each event, so it relies on
// one event per house.
void OnHouseUnwrapped(ActorIndex owner) {
    SetForActorAndAnybody(Done().Unlock_House, owner);
    Add(Counts().UnwrapHouses);
}

void OnFurnitureReceived(ActorIndex owner, const Ref<Furniture>& furniture) {
    Add(Counts().Collect_Furniture);
    // Without a house in the scene there is nothing to judge fullness by, so only the count of
    // furniture moves.
    if (!House::instance || !House::instance->IsFullWith(furniture)) return;
    // Must be set before the scan below, which would otherwise still find this house wanting.
    Done().AllFurniture.Get(owner).Set(true);
    const auto isWanting = [](const HouseInfo& house) {
        // A house that is never shown in this language cannot be filled, so it must not hold back
        // the flag for the whole set.
        return house.GetStarRequirement(CurrentLanguage()) != HouseInfo::neverShown &&
               !Done().AllFurniture.Get(house.owner).Get();
    };
    // Here `any` stands for all houses together, unlike in SetForActorAndAnybody: with two of
    // three shown houses full it stays unset.
    if (std::ranges::none_of(Globals::houses().houseInfo, isWanting))
        Done().AllFurniture.any.Set(true);
}

void OnLockSolved(const ITestResult& result) {
    const TestType type = result.type();
    // Bubbles have an event and a count of their own, so they are kept out of the locks.
    if (type == TestType::Bubble) return;
    // The total and the kind move together: a writing lock adds 1 to Solve_Locks and 1 to
    // Solve_Locks_Writing.
    Add(Counts().Solve_Locks);
    if (type == TestType::WritingLock) Add(Counts().Solve_Locks_Writing);
    if (type == TestType::PlateLock) Add(Counts().Solve_Locks_Plate);
    if (type == TestType::SpinnerLock) Add(Counts().Solve_Locks_Spinner);
}

// Both counts take the same change, so a word eaten and then released leaves them where they were:
// 4, 5, 4.
void CountEatenWords(int change) {
    Add(Counts().Plant_Eat_Letters, change);
    Add(Counts().Plant_Eat_Objects, change);
}

void OnPlantEat(const Ref<IPlantEdible>& edible) {
    if (const auto verozero = edible.As<Verozero>()) {
        SetForActorAndAnybody(Done().Plant_EatVerozero, verozero->GetActorIndex());
        Add(Counts().Plant_Eat_Verozeros);
    }
    if (edible.As<Word>()) CountEatenWords(1);
}

// Only words are taken off again. An eaten Verozero stays counted, and its release sets flags of
// its own.
void OnPlantRelease(const Ref<IPlantEdible>& edible) {
    if (const auto verozero = edible.As<Verozero>())
        SetForActorAndAnybody(Done().Plant_ReleaseVerozero, verozero->GetActorIndex());
    if (edible.As<Word>()) CountEatenWords(-1);
}

void LatchEventHooks() {
    *hooks = std::make_shared<Object>();
    // Each handler gets the same owner, so that dropping `hooks` ends all the subscriptions at
    // once.
    const auto calls = [](auto& event, auto handler) { event.Subscribe(*hooks, handler); };
    // A pointer to member names the field without tying it to a record. The handlers capture it by
    // value because they outlive this function, while the helpers themselves are needed only here.
    const auto sets = [&](auto& event, AchievementProgression::Flag Actions::* flag) {
        calls(event, [flag] { (Done().*flag).Set(true); });
    };
    // Sets the flag of the one Verozero and leaves `any` alone. An empty reference is ignored.
    const auto setsOwn = [&](auto& event,
                             AchievementProgression::FlagPerVerozero Actions::* flags) {
        calls(event, [flags](const Ref<Verozero>& verozero) {
            if (verozero) (Done().*flags).Get(verozero->GetActorIndex()).Set(true);
        });
    };
    const auto counts = [&](auto& event, AchievementProgression::Count Trackables::* count) {
        calls(event, [count] { Add(Counts().*count); });
    };
    const auto collects = [&](auto& event, AchievementProgression::Letters Trackables::* letters) {
        calls(event, [letters](char32_t letter) { (Counts().*letters).Set(letter); });
    };

    counts(EventHelper::onStarCollected, &Trackables::Collect_Stars);
    // One event may feed both records: the flag answers whether it ever happened, the count how
    // often.
    sets(EventHelper::onParagraphComplete, &Actions::Complete_Paragraph);
    counts(EventHelper::onParagraphComplete, &Trackables::Complete_Paragraphs);
    sets(EventHelper::onPageComplete, &Actions::Complete_Page);
    counts(EventHelper::onPageComplete, &Trackables::Complete_Pages);
    calls(EventHelper::onChapterComplete, OnChapterComplete);
    sets(EventHelper::onBookComplete, &Actions::Complete_Book);
    calls(EventHelper::onChapterUnlocked, OnChapterUnlocked);
    calls(EventHelper::onMapAreaUnlocked, OnMapAreaUnlocked);

    calls(EventHelper::onLockSolved, OnLockSolved);
    counts(EventHelper::onBubbleSolved, &Trackables::Solve_Bubbles);
    collects(EventHelper::onLetterCollected, &Trackables::Collect_Letters);
    collects(EventHelper::onConsonantCollected, &Trackables::Collect_Consonants);
    counts(EventHelper::onCrystalBroken, &Trackables::BreakCrystals);
    // The event says how much was collected, so an amount of 5 adds 5 and not 1.
    calls(EventHelper::onCoinCollected, [](int amount) { Add(Counts().Collect_Coins, amount); });

    sets(EventHelper::onCageEscaped, &Actions::EscapedCage);
    setsOwn(EventHelper::onVerozeroRescuedFromCage, &Actions::Find_Verozero);
    setsOwn(EventHelper::onSwitchedToVerozero, &Actions::PlayWith_Verozero);
    sets(EventHelper::onPlantDiscovered, &Actions::Find_Plant);
    sets(EventHelper::onSwitchedToPlant, &Actions::PlayWith_Plant);
    calls(EventHelper::onPlantEat, OnPlantEat);
    calls(EventHelper::onPlantRelease, OnPlantRelease);
    sets(EventHelper::onSpiderDiscovered, &Actions::Find_Spider);
    sets(EventHelper::onSwitchedToSpider, &Actions::PlayWith_Spider);

    calls(EventHelper::onHouseUnwrapped, OnHouseUnwrapped);
    calls(EventHelper::onFurnitureReceived, OnFurnitureReceived);
    counts(EventHelper::onFriendshipPhotoCollected, &Trackables::Collect_FriendshipPhotos);
}

}  // namespace

// Initialize and Shutdown each ask for the collection anew, so they rely on Load giving back the
// same objects.
AchievementSetCollection& AchievementManager::data() {
    return *Resources::Load<AchievementSetCollection>(AchievementSetCollection::resourcePath);
}

void AchievementManager::Initialize() {
    if (*hooks) {
        Log::Error(
            "Potential double initialization! Make sure to call Shutdown before Initializing for "
            "the second time!");
        Shutdown();
    }
    // Has to come before the achievements start: they then find old progress complete and stay
    // idle, where a watching one would unlock its card.
    if (SaveManager::currentProfile()->achievements.isMissing)
        CheatFunctions::UpdateAchievementProgress();
    for (const auto& achievement : data().all()) achievement->Initialize();
    LatchEventHooks();
}

void AchievementManager::Shutdown() {
    // Empties the hooks and learns in the same step whether there were any, so a second call does
    // nothing. With the hooks gone first, no game event is booked while the achievements are being
    // released.
    if (!std::exchange(*hooks, nullptr)) return;
    for (const auto& achievement : data().all()) achievement->Release();
}

}  // namespace Tamrion::Achievements

// Shuts the manager down first because setting the record would set off watching achievements.
// Unless the call comes from Initialize, the caller has to run Initialize afterwards for events to
// count again.
void CheatFunctions::UpdateAchievementProgress() {
    Tamrion::Achievements::AchievementManager::Shutdown();
    Profile& profile = *SaveManager::currentProfile();
    auto& done = profile.achievements.actions;
    auto& counts = profile.achievements.trackables;
    // Cleared so that the next Initialize keeps the record and does not work it out again.
    profile.achievements.isMissing = false;

    for (const ActorIndex owner : HouseData::owners) {
        const HouseProgress& house = *profile.houses.GetHouseProgressByActorIndex(owner);
        const auto wanted =
            std::ssize(FurnitureCollection::instance().GetShoppingList(owner, profile.language));
        // With 12 pieces on the list for this language, 11 bought is not enough. An empty list
        // counts as complete, as 0 >= 0.
        done.AllFurniture.Get(owner).Set(house.GetBoughtFromListCount() >= wanted);
        done.Unlock_House.Get(owner).Set(house.houseUnlocked);
    }
    counts.UnwrapHouses.Set(profile.houses.GetNumberOfHousesUnlocked());

    // The array counts from 0, so [1] is chapter 2. That it is open is taken to mean that chapter
    // 1 is done and the second map area unlocked.
    for (auto* flag :
         {&done.Complete_Chapter_1, &done.Unlock_Chapter_2, &done.Unlock_MapArea_Desert})
        flag->Set(profile.book.chaptersOpened[1]);
    for (auto* flag :
         {&done.Complete_Chapter_2, &done.Unlock_Chapter_3, &done.Unlock_MapArea_Mountains})
        flag->Set(profile.book.chaptersOpened[2]);
    // No chapter follows the third to prove it done, so stars are compared with words: if the book
    // has 200 words, 200 stars complete both chapter and book, and 199 neither.
    const int stars = profile.game.starsEarned;
    const int words = BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
        BookData::chapterCount, profile.language);
    done.Complete_Chapter_3.Set(stars >= words);
    done.Complete_Book.Set(stars >= words);
    counts.Collect_Stars.Set(stars);
    // Stores the count and tests it in one go, so that a single completed page also sets the flag.
    done.Complete_Page.Set(counts.Complete_Pages.Set(profile.book.GetNumberOfPagesCompleted()) > 0);

    done.EscapedCage.Set(profile.game.hasEscapedCage);
    counts.Collect_Coins.Set(profile.game.goldCoins);
    for (const auto& [letter, locks] : profile.curriculum.letterCollection.collection) {
        // An empty key has no first code point to record, so it is skipped before front() is
        // reached.
        if (locks.isCollected() && !letter.empty())
            counts.Collect_Letters.Set(Unicode::Decode(letter).front());
    }
}
