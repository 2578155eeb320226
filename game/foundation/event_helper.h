#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "game/foundation/world.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

class ConsonantCrystal;
class Furniture;
class IPlantEdible;
class ITestResult;
struct Mission;
class Verozero;
class Word;

namespace Tamrion::Plant {
class Plant;
}
namespace Tamrion::Spider {
class Spider;
}
namespace Tumo {
class BookPage;
class BookParagraph;
}  // namespace Tumo
namespace Tumo::SaveManagment::v3 {
class Profile;
}

namespace Tamrion::Helpers {

/// Where the game announces what has happened, for achievements, analytics and whoever else cares.
/// Those who raise and those who listen never know each other.
struct EventHelper {
    using Text = const std::string&;

    // The book. A new star raises onStarCollected, onWordComplete, and then perhaps
    // onChapterComplete and onBookComplete.
    static inline Event<> onStarCollected;
    static inline Event<Text /*word*/> onWordComplete;
    static inline Event<int /*chapter, from 1*/> onChapterComplete;
    static inline Event<> onBookComplete;
    static inline Event<int /*chapter*/> onChapterUnlocked;
    static inline Event<int /*area*/> onMapAreaUnlocked;
    static inline Event<Ref<Tumo::BookPage>> onPageComplete;
    static inline Event<Ref<Tumo::BookParagraph>> onParagraphComplete;

    // Reading tests. A lock raises either onLockSolved or onLockQuit.
    static inline Event<const ITestResult&> onLockSolved;
    static inline Event<const ITestResult&> onLockQuit;
    static inline Event<Text /*solution*/, int /*attempts*/> onBubbleSolved;
    static inline Event<char32_t> onLetterCollected;
    static inline Event<> onCrackedTheReadingCode;

    // Play within a level.
    static inline Event<int /*amount*/> onCoinCollected;
    /// Coins that something in the level pays from where it stands, before they are counted.
    static inline Event<Vec3 /*source in the world*/, int /*amount*/> onCoinsPaid;
    static inline Event<Ref<Word>, Ref<Verozero> /*eater*/> onWordCollected;
    static inline Event<char32_t> onConsonantCollected;
    static inline Event<Ref<ConsonantCrystal>> onCrystalBroken;
    static inline Event<Ref<ConsonantCrystal>> onCrystalDestroyed;
    static inline Event<> onCageEscaped;
    static inline Event<Ref<Verozero>> onVerozeroRescuedFromCage;
    static inline Event<Ref<Plant::Plant>> onPlantDiscovered;
    static inline Event<Ref<IPlantEdible>> onPlantEat;
    static inline Event<Ref<IPlantEdible>> onPlantRelease;
    static inline Event<Ref<Spider::Spider>> onSpiderDiscovered;
    static inline Event<Ref<Plant::Plant>> onSwitchedToPlant;
    static inline Event<Ref<Verozero>> onSwitchedToVerozero;
    static inline Event<Ref<Spider::Spider>> onSwitchedToSpider;
    static inline Event<> onAllBubblesSolved;
    static inline Event<> onAllCrystalsDestroyed;
    static inline Event<> onAllLettersEaten;
    static inline Event<> onAllLocksSolved;

    // A level's beginning and end. onMissionStarted comes once every piece of the level has
    // started; onLevelPopulated once its words, obstacles and Verozeros are placed, before they
    // come in; onLevelFullyCompleted follows onLevelCompleted.
    static inline Event<const std::shared_ptr<Mission>&> onMissionStarted;
    static inline Event<> onLevelPopulated;
    static inline Event<const std::vector<std::string>& /*vowels*/> onLevelVowelsRegistered;
    static inline Event<Text /*level*/, World, bool /*isBonus*/> onLevelBuilderFinished;
    static inline Event<> onAllVerozerosSpawned;
    static inline Event<Text /*level*/, World, float /*seconds*/, bool /*fully*/, bool /*isBonus*/>
        onLevelCompleted;
    static inline Event<Text /*level*/, World, float /*seconds*/, bool /*isBonus*/>
        onLevelFullyCompleted;
    static inline Event<Text /*level*/, World, float /*seconds*/, bool /*isBonus*/>
        onLevelQuitPrematurely;
    static inline Event<Text /*level*/, int /*levelsSinceBonus*/> onSpaceMissionCreated;

    // What the game master carries into the next scene, raised once that scene has loaded: the
    // book word to put together, and the Verozero who comes along on a visit.
    static inline Event<Text /*guid*/> onBookOpen;
    static inline Event<ActorIndex /*guest*/> onVisit;

    // Houses.
    static inline Event<ActorIndex /*owner*/> onHouseUnwrapped;
    static inline Event<ActorIndex /*owner*/, Ref<Furniture>> onFurnitureReceived;
    static inline Event<Ref<Furniture> /*photo*/> onFriendshipPhotoCollected;

    // Places. The first three are raised before the load, in the scene that is being left.
    static inline Event<ActorIndex /*owner*/> onHouseEntered;
    static inline Event<> onAchievementTableEntered;
    static inline Event<> onBookEntered;
    static inline Event<float /*seconds*/> onAchievementTableExit;
    static inline Event<> onMapEntered;
    /// A change of scene begins, before the curtain closes.
    static inline Event<> onTransitionStarted;
    static inline Event<> onMapReady;
    /// The curtain has opened on the map, within a scene that showed something else before.
    static inline Event<> onMapFinishedLoading;

    // Profiles and language packs.
    static inline Event<Language> onGameStarted;
    static inline Event<Text /*fileId*/> onProfileLoaded;
    /// Before another profile is loaded, and when every save is deleted: the missions drawn for
    /// the last child are no more.
    static inline Event<> onMissionsForgotten;
    /// Right after onMapReady.
    static inline Event<Tumo::SaveManagment::v3::Profile&> onProfileReadyToSynchronize;
    static inline Event<> onUpdateUserProperties;
    static inline Event<Text /*firstInstalled*/, Text /*from*/, Text /*to*/> onMigrationCompleted;
    /// Migrating the saves threw, outside the editor. The exception has been logged.
    static inline Event<> onMigrationFailed;
    /// The saves of the game's earlier version, and their account, have been deleted.
    static inline Event<> onLegacySaveDeleted;
    static inline Event<Language, int /*version*/, float /*seconds*/> onAssetBundleDownloaded;
};

}  // namespace Tamrion::Helpers
