/*
 * Subscribes to the game's events and passes them on to the analytics client as events and user
 * properties. OnEnable makes one owner object and hands it to the latch functions, which attach
 * their handlers to it, so dropping that owner in OnDisable ends the subscriptions together. A
 * handler that needs the child's save goes through WithChild, which checks for a loaded profile
 * when the event fires. Data leaves through small helpers such as Send and Set, which stay silent
 * while no profile exists, or through SendEvenWithoutSave. Totals are read from the save at the
 * moment of sending, so no counters are kept here.
 */
#include "game/diagnostics/analytics/analytics_event_listener.h"

#include <algorithm>
#include <numeric>

#include "game/books/reader/book_page.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/event_helper.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/achievements/achievement_manager.h"
#include "game/rewards/furniture/furniture.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/save/analytics_helper.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/curriculum/test_results.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device.h"
#include "platform/scene/scene_object.h"

using Tamrion::Achievements::AchievementManager;
using Tamrion::Achievements::AchievementObjectBase;
using Tamrion::Helpers::EventHelper;
using Tumo::AnalyticsManagement::AnalyticsHelper;

namespace {

using Text = const std::string&;

// An event sent while GetAPI gives nothing is dropped, not kept for later, so callers need no
// check of their own.
void Send(Text event, const AnalyticsProperties& properties = {}) {
    if (const auto api = AnalyticsHelper::GetAPI(false)) api->LogEvent(event, properties);
}

// Passing true lifts the condition that a profile exists, which the start of a game cannot meet
// before the first profile is made. The client itself may still be absent, hence the same test.
void SendEvenWithoutSave(Text event, const AnalyticsProperties& properties) {
    if (const auto api = AnalyticsHelper::GetAPI(true)) api->LogEvent(event, properties);
}

void Set(Text property, const AnalyticsValue& value) {
    if (const auto api = AnalyticsHelper::GetAPI(false)) api->SetUserProperty(property, value);
}

// For facts whose first value should stand, such as the first version installed. Callers repeat
// the call freely and rely on the client to keep the earlier value.
void SetOnce(Text property, const AnalyticsValue& value) {
    if (const auto api = AnalyticsHelper::GetAPI(false)) api->SetOnceUserProperty(property, value);
}

/// Subscribes a handler that takes the current child first. While there is none it is not called.
template <class... Args, class Handler>
void WithChild(Event<Args...>& event, const Ref<Object>& owner, Handler handler) {
    // The profile is looked up when the event fires, not when subscribing, so a handler works on
    // whichever child is current then and may be latched before a profile is loaded. The handler
    // is copied into the subscription, so it must not refer to locals of the latch function.
    event.Subscribe(owner, [handler](Args... args) {
        if (SaveManager::ProfileLoaded()) handler(*SaveManager::currentProfile(), args...);
    });
}

int Levels(const Profile& child) {
    const auto& counts = child.map.missionsCompletedInEachWorld;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Counts afresh from the saved results, so there is no running total that could drift from the
// save. The entries are dereferenced unchecked and must not be null.
auto CountSolved(const auto& results) {
    return std::ranges::count_if(results, [](const auto& result) { return result->solved; });
}

void SendLock(const Profile& child, Text outcome, Text kind, const ITestResult& result) {
    AnalyticsProperties properties;
    // Attempts and alternatives are read from choice locks alone, so the cast both tests for one
    // and picks the type that the duration is read from. A result that is not a choice lock is
    // taken to be a writing lock without a check, so a new kind of result must not get here before
    // this is extended.
    const auto* choice = dynamic_cast<const ChoiceLockResult*>(&result);
    if (choice) {
        properties.Set("attempts", int{choice->attempts});
        properties.Set("alternatives", int{choice->numberOfAlternatives});
    }
    properties.Set("solution", result.solution);
    properties.Set("duration", choice ? choice->duration
                                      : static_cast<const WritingLockResult&>(result).duration);
    properties.Set("total_levels_completed", Levels(child));
    Send(outcome + " " + kind + " Lock", properties);
}

void OnLockEnded(const Profile& child, const ITestResult& result) {
    const auto report = [&](Text kind, Text total, const auto& results) {
        SendLock(child, result.solved ? "Solved" : "Quit", kind, result);
        // A quit lock leaves the number of solved ones as it was, so the total is sent for a
        // solved one only.
        if (result.solved) Set(total, CountSolved(results));
    };
    const CurriculumData& tests = child.curriculum;
    switch (result.type()) {
        case TestType::WritingLock:
            return report("Writing", "total_writing_locks_solved", tests.writingLockResults);
        case TestType::PlateLock:
            return report("Plate", "total_plate_locks_solved", tests.plateLockResults);
        case TestType::SpinnerLock:
            return report("Spinner", "total_spinner_locks_solved", tests.spinnerLockResult);
        // Bubbles have an event of their own, sent by the onBubbleSolved handler, and do not count
        // as locks.
        case TestType::Bubble: return;
    }
}

void LatchBook(const Ref<Object>& owner) {
    EventHelper::onBookEntered.Subscribe(owner, [] {
        Send("Enter Book");
        SetOnce("book_entered", true);
    });
    WithChild(EventHelper::onWordComplete, owner, [](const Profile& child, Text word) {
        Send("Complete Word", {{"word", word}});
        Set("last_word_completed", word);
        Set("total_words_completed", int{child.game.projectedStarsEarned});
    });
    EventHelper::onPageComplete.Subscribe(owner, [](const Ref<Tumo::BookPage>& page) {
        Send("Complete Page", {{"page_index", page->GetPageIndex()}});
    });
    EventHelper::onChapterComplete.Subscribe(
        owner, [](int chapter) { Send("Complete Chapter", {{"chapter", chapter}}); });
    EventHelper::onChapterUnlocked.Subscribe(
        owner, [](int chapter) { Send("Unlocked Chapter", {{"chapter", chapter}}); });
    WithChild(EventHelper::onBookComplete, owner, [](const Profile& child) {
        // This is the size of the whole book in the child's language, worked out from the last
        // chapter, not a count of the words in this child's save.
        const int words = BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
            BookData::chapterCount, child.language);
        Send("Complete Book", {{"words_completed", words}});
        SetOnce("book_completed", true);
    });
}

void LatchReading(const Ref<Object>& owner) {
    WithChild(EventHelper::onCrystalBroken, owner, [](const Profile& child, const auto&) {
        Send("Tapped Crystal", {{"total_levels_completed", Levels(child)}});
        Set("total_number_of_crystals_taps", int{child.help.crystalsTouched});
    });
    WithChild(EventHelper::onBubbleSolved, owner,
              [](const Profile& child, Text word, int attempts) {
                  Send("Solved Bubble", {{"solution", word},
                                         {"attempts", attempts},
                                         {"total_levels_completed", Levels(child)}});
                  Set("total_bubbles_solved", CountSolved(child.curriculum.bubbleResults));
              });
    WithChild(EventHelper::onLockSolved, owner, OnLockEnded);
    WithChild(EventHelper::onLockQuit, owner, OnLockEnded);
    WithChild(EventHelper::onCrackedTheReadingCode, owner, [](const Profile& child) {
        SetOnce("has_cracked_reading_code", true);
        SetOnce("minutes_played_when_reading_code_was_cracked", child.GetPlaytimeInMinutes());
    });
}

void LatchLevels(const Ref<Object>& owner) {
    WithChild(EventHelper::onMapEntered, owner, [](const Profile& child) {
        Set("total_time_played", child.GetPlaytimeInMinutes());
        Set("game_version", Device::app().version);
    });
    WithChild(EventHelper::onLevelBuilderFinished, owner,
              [](const Profile& child, Text name, World world, bool isBonus) {
                  Send("Start Level", {{"name", name},
                                       {"isSpaceMission", isBonus},
                                       {"world", EnumName(world)},
                                       {"total_levels_completed", Levels(child)}});
              });
    WithChild(
        EventHelper::onLevelCompleted, owner,
        [](const Profile& child, Text name, World world, float seconds, bool fully, bool isBonus) {
            // The save counts this one only when the map is back.
            const int levels = Levels(child) + 1;
            Send("Complete Level", {{"name", name},
                                    {"isSpaceMission", isBonus},
                                    {"world", EnumName(world)},
                                    {"duration", seconds},
                                    {"100_percent", fully},
                                    {"total_levels_completed", levels}});
            // Uses the raised number too, so the property and the event agree: with 12 missions in
            // the save both say 13. Quitting a level sends the plain 12, since that mission is not
            // completed.
            Set("total_levels_completed", levels);
            Set("total_coins_earned", int{child.game.lifetimeRevenue});
        });
    WithChild(EventHelper::onLevelQuitPrematurely, owner,
              [](const Profile& child, Text name, World world, float seconds, bool isBonus) {
                  Send("Quit Level", {{"name", name},
                                      {"isSpaceMission", isBonus},
                                      {"world", EnumName(world)},
                                      {"duration", seconds},
                                      {"total_levels_completed", Levels(child)}});
              });
    WithChild(EventHelper::onSpaceMissionCreated, owner,
              [](const Profile& child, Text name, int sinceBonus) {
                  // The service knows this event with its final blank.
                  Send("Create Space Mission ", {{"name", name},
                                                 {"levels_generated_since_bonus_level", sinceBonus},
                                                 {"total_levels_completed", Levels(child)}});
              });
    EventHelper::onPlantDiscovered.Subscribe(owner, [] { Set("discovered_plant", true); });
    EventHelper::onSpiderDiscovered.Subscribe(owner, [] { Set("discovered_spider", true); });
}

// An actor without house progress sends nothing, as there would be no count for the house. Both
// counts are raised by one for the piece just received: 2 pieces in this house and 5 in all are
// told as 3 and 6.
void OnFurnitureReceived(Profile& child, ActorIndex actor, const Ref<Furniture>& furniture) {
    const HouseProgress* house = child.houses.GetHouseProgressByActorIndex(actor);
    if (!house) return;
    // The save does not count this piece yet.
    const int total = child.houses.GetNumberOfFurnitureBought() + 1;
    Send("Unlocked Furniture", {{"house_owner", EnumName(actor)},
                                {"furniture_noun", furniture->info.GetName()},
                                {"furniture_verb", furniture->info.GetVerb()},
                                {"furniture_in_this_house", house->boughtFurnitureCount + 1},
                                {"total_furniture_bought", total}});
    Set("total_furniture_bought", total);
}

void OnAchievementUnlocked(const Profile& child, const Ref<AchievementObjectBase>& achievement) {
    Send("Unlocked Achievement", {{"name", achievement->id()},
                                  {"stars_earned", child.game.starsEarned},
                                  {"time_played", child.GetPlaytimeInMinutes()}});
    // Counts the completed achievements over the manager's whole list instead of adding one, so
    // the number does not depend on how many unlock events came before.
    Set("total_achievements_completed",
        std::ranges::count_if(AchievementManager::data().all(),
                              [](const auto& each) { return each->IsComplete(); }));
}

void LatchRewards(const Ref<Object>& owner) {
    WithChild(EventHelper::onFurnitureReceived, owner, OnFurnitureReceived);
    WithChild(AchievementObjectBase::onAchievementUnlocked, owner, OnAchievementUnlocked);
    WithChild(EventHelper::onHouseUnwrapped, owner, [](const Profile& child, ActorIndex actor) {
        Send("Unlocked House",
             {{"house_owner", EnumName(actor)}, {"total_levels_completed", Levels(child)}});
    });
    EventHelper::onHouseEntered.Subscribe(owner, [](ActorIndex actor) {
        Send("Enter House", {{"house_owner", EnumName(actor)}});
        // Makes a separate property for each house owner, so the first visit to one house does not
        // use up that of another.
        SetOnce(EnumName(actor) + "_house_entered", true);
    });
    EventHelper::onAchievementTableEntered.Subscribe(owner, [] {
        Send("Enter Achievement Table");
        SetOnce("achievement_table_entered", true);
    });
    EventHelper::onAchievementTableExit.Subscribe(
        owner, [](float seconds) { Send("Quit Achievement Table", {{"duration", seconds}}); });
}

// Called after a migration as well as on loading. The number belongs to the running build and
// changes with it, so a set-once property would not do.
void SetDataFormat() {
    Set("profile_data_format_int", Globals::currentBuildVariation()->dataFormatInt);
}

// The user id goes first, so the properties that follow are set after the client knows which child
// they belong to. Without a client nothing here has an effect, so it leaves before hashing.
void OnProfileLoaded(const Profile& child, Text fileId) {
    const auto api = AnalyticsHelper::GetAPI(false);
    if (!api) return;
    const bool isFamily = Globals::currentBuildVariation()->isZevrinFamilyVersion;
    // The family version uses the file id as it is. Otherwise the id is a hash of the file id and
    // the creation date joined together, so the same profile yields the same id on each load as
    // long as neither changes. A new text form of the date would give existing children new ids.
    api->SetUserId(isFamily ? fileId
                            : AnalyticsEventListener::ComputeSha256Hash(
                                  fileId + child.creationDate.ToString()));
    SetOnce("language", EnumName(child.language));
    SetOnce("first_installed_version", Device::app().version);
    SetOnce("is_zevrin_family_version", isFamily ? "True" : "False");
    SetOnce("profile_first_created_save_game_version", child.profileFirstCreatedVersion);
    SetDataFormat();
}

void LatchProfiles(const Ref<Object>& owner) {
    EventHelper::onGameStarted.Subscribe(owner, [](Language language) {
        SendEvenWithoutSave("Game Started", {{"language", EnumName(language)}});
    });
    EventHelper::onAssetBundleDownloaded.Subscribe(owner, [](Language language, int version,
                                                             float seconds) {
        SendEvenWithoutSave(
            "Downloaded Language Bundle",
            {{"language", EnumName(language)}, {"bundle_version", version}, {"duration", seconds}});
    });
    EventHelper::onMigrationCompleted.Subscribe(owner, [](Text first, Text from, Text to) {
        Send("Completed Migration",
             {{"first_installed_version", first}, {"from_version", from}, {"target_version", to}});
        SetDataFormat();
    });
    WithChild(EventHelper::onProfileLoaded, owner, OnProfileLoaded);
}

}  // namespace

std::string AnalyticsEventListener::ComputeSha256Hash(std::string_view rawData) {
    return Crypto::ToHex(Crypto::Sha256(rawData));
}

// The first listener becomes the instance and stays through scene loads. A later one destroys its
// own scene object and leaves the instance untouched.
void AnalyticsEventListener::OnCreate() {
    if (instance) {
        sceneObject()->Destroy();
    } else {
        instance = this;
        sceneObject()->KeepAcrossLoads();
    }
    if (!AnalyticsHelper::IsInitialized()) AnalyticsHelper::InitAnalytics();
}

void AnalyticsEventListener::OnEnable() {
    // Makes a fresh owner on each enabling, so that handlers from an earlier one are not left
    // beside the new ones and events are not sent twice.
    hooks_ = std::make_shared<Object>();
    // The list deduces to function pointers, so a further latch function must have the same
    // signature, and it has no effect until it is named here.
    for (const auto latch : {LatchBook, LatchReading, LatchLevels, LatchRewards, LatchProfiles})
        latch(hooks_);
}
