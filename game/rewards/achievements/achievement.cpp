/*
 * Works out from the current child's record whether an achievement is earned, and supplies the
 * title, picture and narration for its card. Entries read from JSON become actions, which watch a
 * flag or the set of letters, or counters, which watch a number. Initialize subscribes those that
 * are supported and incomplete; a change then leads through OnProgressorChanged to the unlocked
 * event, and Release ends the watch. A subscription stays with the record it was made on, so after
 * a change of child Release and Initialize have to run again.
 */
#include "game/rewards/achievements/achievement.h"

#include <algorithm>

#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/verozero_data.h"
#include "game/foundation/verozero_helper.h"
#include "game/save/profile.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"

namespace Tamrion::Achievements {

namespace {

/// Stands in a picture's path for the key of the Verozero whom the child freed first.
constexpr std::string_view freedMark = "{freed}";

// Looked up at each call, so the answer follows whichever profile is current. There must be one.
AchievementProgression& Record() {
    return SaveManager::currentProfile()->achievements;
}

bool HasCurrent(const std::vector<Language>& languages) {
    return std::ranges::count(languages, CurrentLanguage()) > 0;
}

// Reads the names as text first, so that they match whatever their letter case. Results are
// appended, so the list should start empty. Fail has to leave the function on an unknown name, as
// the result is dereferenced right after it.
void ReadLanguages(JsonFields& f, std::string_view member, std::vector<Language>& languages) {
    std::vector<std::string> names;
    f(member, names);
    for (const std::string& name : names) {
        const auto language = ParseEnum<Language>(name, LetterCase::Ignore);
        if (!language) f.Fail(member, "\"" + name + "\" is no language");
        languages.push_back(*language);
    }
}

/// An achievement in the file: a counter if it names a trackable, and otherwise an action.
struct Entry {
    std::shared_ptr<AchievementObjectBase> achievement;

    void Describe(JsonFields& f) {
        // The kind must be settled before anything is read, as the two classes describe different
        // members. An entry with a trackable and a quantity of 10 becomes a counter to 10.
        if (f.Has("trackable")) {
            achievement = std::make_shared<Achievement_Counter>();
        } else {
            achievement = std::make_shared<Achievement_Action>();
        }
        achievement->Describe(f);
    }
};

}  // namespace

bool AchievementObjectBase::isSupported() const {
    return supportedLanguages.empty() || HasCurrent(supportedLanguages);
}

bool AchievementObjectBase::IsComplete() const {
    return HasCurrent(preUnlockLanguages) || IsReached();
}

void AchievementObjectBase::Initialize() {
    // Leaving out what is already complete keeps a later change of its progressor from unlocking
    // the same card again.
    if (!isSupported() || IsComplete()) return;
    // Must exist before Subscribe, because Watch hands it over as the owner of the subscription.
    watch_ = std::make_shared<Object>();
    Subscribe();
    Tumo::SceneManagement::SceneManager::On_ActiveSceneChanged.Subscribe(
        watch_, [this] { OnSceneChanged(); });
}

void AchievementObjectBase::Release() {
    watch_.reset();
}

// A counter comes here at each change: at 3 of 10 it returns and goes on watching. Release comes
// before Raise so that a handler which changes the same progressor cannot unlock the card twice.
void AchievementObjectBase::OnProgressorChanged() {
    if (!IsReached()) return;
    Release();
    Log::Info("<color=lime>Achievement Unlocked</color>! " + GetDisplayName());
    onAchievementUnlocked.Raise(this);
}

std::string AchievementObjectBase::GetDisplayName() const {
    // A dot marks a translation key. Anything else must begin with an actor's number, or stoi
    // throws.
    if (localizationKey.find('.') != std::string::npos)
        return LocalizationManager::GetTranslation(localizationKey);
    const auto nameOf = VerozeroHelper::GetVerozeroDisplayNameByActorIndex;
    const auto actor = static_cast<ActorIndex>(std::stoi(localizationKey));
    if (actor != ActorIndex::zuru) return nameOf(actor);
    // The trio share a card.
    return nameOf(actor) + '\n' + nameOf(ActorIndex::dizo) + '\n' + nameOf(ActorIndex::zavo);
}

Sprite AchievementObjectBase::GetPicture() const {
    // A picture of the first escape shows the one whom the child's cage held.
    std::string path = spritePath;
    // Only the first mark is replaced, and a path without one is used as it stands. If the first
    // freed has the key "k", then "{freed}_out" becomes "k_out".
    if (const auto at = path.find(freedMark); at != std::string::npos)
        path.replace(at, freedMark.size(), VerozeroHelper::FirstCagedKey(CurrentLanguage()));
    return Sprite::Find("Acards/" + path);
}

// Builds one full round of clips: those at sentencePath first, then those that the current
// language's override names. GetSentence uses up the round before it asks for another.
std::vector<Ref<AudioClip>> AchievementObjectBase::GetTips() {
    std::vector<Ref<AudioClip>> tips;
    if (!sentencePath.empty())
        tips = AssetBundleManager::GetAudioClipsAtPath("Narrator/Reward Cards/" + sentencePath);
    // The exchange lets this happen once per achievement, for the overrides of all languages
    // together. Later rounds therefore keep the same order.
    if (!std::exchange(overridesShuffled_, true)) {
        for (SentenceOverride& more : sentenceOverrides) Random::Shuffle(more.sentences);
    }
    const auto more =
        std::ranges::find(sentenceOverrides, CurrentLanguage(), &SentenceOverride::language);
    if (more == sentenceOverrides.end()) return tips;
    for (const std::string& name : more->sentences) {
        // A name without a clip is skipped, so that one missing recording does not silence the
        // rest.
        if (const auto clip = AssetBundleManager::GetAudioClipFromAssetBundle(name, true))
            tips.push_back(clip);
    }
    return tips;
}

// Takes clips from the front of a queue that is refilled when it runs out: with A and B,
// successive calls give A, B, A.
Ref<AudioClip> AchievementObjectBase::GetSentence() {
    // Clips go when their scene, or their child's language, does.
    std::erase_if(tips_, [](const Ref<AudioClip>& clip) { return !clip; });
    if (tips_.empty()) std::ranges::copy(GetTips(), std::back_inserter(tips_));
    if (tips_.empty()) return {};
    const auto next = tips_.front();
    tips_.pop_front();
    return next;
}

void AchievementObjectBase::SentenceOverride::Describe(JsonFields& f) {
    f.ByName("language", language);
    f("sentences", sentences);
}

void AchievementObjectBase::Describe(JsonFields& f) {
    // The id is the title's key as well, so changing it in the file changes both.
    f("id", localizationKey);
    f("picture", spritePath);
    f("sentences", sentencePath);
    f("sentenceOverrides", sentenceOverrides);
    f("delay", completionDelay);
    ReadLanguages(f, "supportedLanguages", supportedLanguages);
    ReadLanguages(f, "preUnlockLanguages", preUnlockLanguages);
}

// A card is withheld if its Verozero has an entry in the library but no consumable vowels in the
// current language. An actor without an entry rules nothing out.
bool Achievement_Action::isSupported() const {
    const auto isAbsent = [this](const VerozeroData& data) {
        return data.actorIndex == verozero && data.GetConsumableVowels(CurrentLanguage()).empty();
    };
    return AchievementObjectBase::isSupported() &&
           std::ranges::none_of(VerozeroDataLibrary::data(), isAbsent);
}

// CollectLetter has no flag, so it asks the set of letters about the first code point of `letter`.
// An empty letter is never reached; testing for it first also keeps front() off an empty text.
bool Achievement_Action::IsReached() const {
    if (const auto flag = GetProgressor()) return flag->Get();
    return !letter.empty() &&
           Record().trackables.Collect_Letters.IsLetterCollected(Unicode::Decode(letter).front());
}

void Achievement_Action::Subscribe() {
    // The set reports a change for whichever letter it is, and IsReached then decides whether it
    // was this one.
    if (action == Actions::CollectLetter) return Watch<int>(&Record().trackables.Collect_Letters);
    Watch(GetProgressor());
}

// The result points into the current profile's record, so it should be fetched afresh and not kept
// across a change of child.
Achievement_Action::Progressor<bool> Achievement_Action::GetProgressor() const {
    auto& done = Record().actions;
    using enum Actions;
    switch (action) {
        case CompleteBook: return &done.Complete_Book;
        case CompleteChapter:
            if (index == 1) return &done.Complete_Chapter_1;
            // An index other than 1 or 2 reads the flag of chapter 3, and so does the default of
            // 0.
            return index == 2 ? &done.Complete_Chapter_2 : &done.Complete_Chapter_3;
        case CompletePage: return &done.Complete_Page;
        case CompleteParagraph: return &done.Complete_Paragraph;
        case FindPlant: return &done.Find_Plant;
        case FindVerozero: return &done.Find_Verozero.Get(verozero);
        case FindSpider: return &done.Find_Spider;
        case PlantEatVerozero: return &done.Plant_EatVerozero.Get(verozero);
        case PlantReleaseVerozero: return &done.Plant_ReleaseVerozero.Get(verozero);
        case PlayWithPlant: return &done.PlayWith_Plant;
        case PlayWithVerozero: return &done.PlayWith_Verozero.Get(verozero);
        case PlayWithSpider: return &done.PlayWith_Spider;
        // Only 2 is told apart here and for the map's areas; any other index means the third.
        case UnlockChapter: return index == 2 ? &done.Unlock_Chapter_2 : &done.Unlock_Chapter_3;
        case UnlockMapArea:
            return index == 2 ? &done.Unlock_MapArea_Desert : &done.Unlock_MapArea_Mountains;
        case UnlockHouse: return &done.Unlock_House.Get(verozero);
        case EscapedCage: return &done.EscapedCage;
        case AllHouseFurniture: return &done.AllFurniture.Get(verozero);
        case CollectLetter: break;
    }
    return {};
}

void Achievement_Action::Describe(JsonFields& f) {
    AchievementObjectBase::Describe(f);
    f.ByName("action", action);
    f.ByName("verozero", verozero);
    f("index", index);
    f("letter", letter);
}

// Without a progressor the answer is no, whatever the quantity.
bool Achievement_Counter::IsReached() const {
    const auto count = GetProgressor();
    return count && count->IsComplete(quantity);
}

// The subscription to scene changes ends with the watch, so a counter that has been earned no
// longer sets the count back.
void Achievement_Counter::OnSceneChanged() {
    if (progressPersistsThroughScenes) return;
    // A set of letters has no count to take back.
    if (const auto count = GetProgressor().As<Progression::IntProgressor>()) count->Set(0);
}

Achievement_Counter::Progressor<int> Achievement_Counter::GetProgressor() const {
    auto& counts = Record().trackables;
    using enum Trackables;
    switch (trackable) {
        case CollectCoins: return &counts.Collect_Coins;
        // This is a set of letters behind the same int interface, which is why OnSceneChanged
        // checks the type before it resets.
        case CollectConsonants: return &counts.Collect_Consonants;
        case CollectFriendshipPhotos: return &counts.Collect_FriendshipPhotos;
        case CollectStars: return &counts.Collect_Stars;
        case PlantEatLetters: return &counts.Plant_Eat_Letters;
        case PlantEatObjects: return &counts.Plant_Eat_Objects;
        case PlantEatVerozeros: return &counts.Plant_Eat_Verozeros;
        case SolveBubbles: return &counts.Solve_Bubbles;
        case SolveLocks: return &counts.Solve_Locks;
        case SolveLocksPlate: return &counts.Solve_Locks_Plate;
        case SolveLocksSpinner: return &counts.Solve_Locks_Spinner;
        case SolveLocksWriting: return &counts.Solve_Locks_Writing;
        case BreakCrystals: return &counts.BreakCrystals;
        case UnwrapHouses: return &counts.UnwrapHouses;
        case CollectFurniture: return &counts.Collect_Furniture;
        case CompletePages: return &counts.Complete_Pages;
        case CompleteParagraphs: return &counts.Complete_Paragraphs;
        case CollectLetters: break;
    }
    return {};
}

void Achievement_Counter::Describe(JsonFields& f) {
    AchievementObjectBase::Describe(f);
    f.ByName("trackable", trackable);
    f("quantity", quantity);
    f("progressPersistsThroughScenes", progressPersistsThroughScenes);
}

void AchievementCollection::Describe(JsonFields& f) {
    f("isSequential", isSequential);
    // The achievements' base class is abstract, so the reader cannot create one itself. Each Entry
    // makes the right kind and then hands it over.
    std::vector<Entry> entries;
    f("achievements", entries);
    for (const Entry& entry : entries) achievements.push_back(entry.achievement);
}

std::shared_ptr<AchievementSetCollection> AchievementSetCollection::Read() {
    const auto sets = std::make_shared<AchievementSetCollection>();
    sets->achievementSets = ReadJson<std::vector<AchievementCollection>>(
        Resources::LoadText(resourcePath).value(), {.rejectUnknown = true});
    return sets;
}

// The list refers to the sets' own objects and copies none, so what is initialized through one
// list can be released through another.
std::vector<Ref<AchievementObjectBase>> AchievementSetCollection::all() const {
    std::vector<Ref<AchievementObjectBase>> list;
    for (const auto& set : achievementSets)
        list.insert(list.end(), set.achievements.begin(), set.achievements.end());
    return list;
}

}  // namespace Tamrion::Achievements
