/*
 * Keeps a level's tallies: vowels by Verozero key, keywords by GUID, and gold. Creating the
 * manager makes a zero entry for each vowel of the language; registering raises the amount in the
 * level, and AddPoints raises the amount eaten until the two meet and the goal is told. Keywords
 * are struck off a static list, and emptying it tells the goal and starts the pointer. Collected
 * gold waits in a static amount until it is written to the profile, apart from the amounts that
 * the counters show.
 */
#include "game/level/progress/score_manager.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/foundation/camera/camera_point_to_target.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/goal/goal.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/save/profile.h"
#include "game/save/records/book_word.h"
#include "game/save/save_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/core/log.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

constexpr float pointerDelaySeconds = 2;

std::string KeyOf(const std::string& vowel) {
    return VerozeroHelper::GetVerozeroKeyByVowel(vowel, LocalizationManager::GetLanguage());
}

}  // namespace

void ScoreManager::OnCreate() {
    instance = this;
    // The list is static and SetKeyWordGUIDSToFind only appends, so GUIDs left over from an
    // earlier level would hold back the all-found notice. Set the new ones after this has run.
    keywordGUIDSToFind->clear();
    const Language language = LocalizationManager::GetLanguage();
    for (const std::string& vowel : LocalizationManager::RequireAlphabet(language).vowels) {
        // An entry of 0/0 lets the getters answer for a vowel that the level lacks without logging
        // an error.
        vowelsByVerozeroKey_.Set(KeyOf(vowel), {});
    }
}

void ScoreManager::OnStart() {
    if (!SaveManager::ProfileLoaded()) return;
    // A part-filled sack is dropped: 250 coins at 100 to a sack show 2.
    percivedAmountOfGoldsacks_ =
        SaveManager::currentProfile()->game.goldCoins / Globals::gameConstants().goldPrGoldsack;
}

void ScoreManager::CountVowel(const std::string& vowel, int change) {
    const std::string key = KeyOf(vowel);
    if (key.empty()) return Log::Error("{} is not a vowel", vowel);
    vowelsByVerozeroKey_.GetOrAdd(key).inLevel += change;
}

void ScoreManager::RegisterWord(const std::vector<std::string>& vowelsToRegister) {
    for (const std::string& vowel : vowelsToRegister) RegisterVowel(vowel);
}

void ScoreManager::UnRegisterWord(const std::vector<std::string>& vowelsToUnregister) {
    for (const std::string& vowel : vowelsToUnregister) UnregisterVowel(vowel);
}

void ScoreManager::AddPoints(const std::string& verozeroKey) {
    AudioClipManager::Play(Sounds::Game_VerozeroChewing);
    Vowels* vowels = vowelsByVerozeroKey_.Find(verozeroKey);
    // A level or a save may bring a Verozero whose vowel the language does not have.
    if (!vowels) return Log::Error("No vowel of this language is eaten by {}", verozeroKey);
    // Equality keeps the notice from repeating: with 3 in the level the third vowel tells the goal
    // and a fourth does not.
    if (++vowels->eaten == vowels->inLevel && Goal::instance) {
        Goal::instance->NotifyAllVowelsAcquired(verozeroKey);
    }
}

int ScoreManager::GetTotalNumberOfVowelsByVerozeroKey(const std::string& verozeroKey) const {
    if (const Vowels* vowels = vowelsByVerozeroKey_.Find(verozeroKey)) return vowels->inLevel;
    Log::Error("maxPossibleVerozeroScore does not contain {}", verozeroKey);
    return 0;
}

int ScoreManager::GetCurrentNumberOfVowelByVerozeroKey(const std::string& verozeroKey) const {
    if (const Vowels* vowels = vowelsByVerozeroKey_.Find(verozeroKey)) return vowels->eaten;
    Log::Error("currentVerozeroScore does not contain {}", verozeroKey);
    return 0;
}

bool ScoreManager::IsAllOfSpecificVowelFoundByVerozeroKey(const std::string& verozeroKey) const {
    // Zero of zero counts as found, so a vowel that the level lacks is complete from the start.
    return GetCurrentNumberOfVowelByVerozeroKey(verozeroKey) >=
           GetTotalNumberOfVowelsByVerozeroKey(verozeroKey);
}

// The member pointer picks which tally to add up. A Verozero whose key has no entry adds nothing,
// and without a pool the sum is 0.
int ScoreManager::SumOverScene(int Vowels::* count) const {
    if (!VerozeroPool::instance) return 0;
    int sum = 0;
    for (const auto& verozero : VerozeroPool::instance->verozerosInScene) {
        const Vowels* vowels =
            verozero ? vowelsByVerozeroKey_.Find(verozero->verozeroKey) : nullptr;
        if (vowels) sum += vowels->*count;
    }
    return sum;
}

void ScoreManager::PrintVowelCount() const {
    std::string text = "Current vowel count:\n";
    for (const auto& [key, vowels] : vowelsByVerozeroKey_) {
        text += fmt::format("{}: {}/{}\n", key, vowels.eaten, vowels.inLevel);
    }
    Log::Info(text);
}

void ScoreManager::SetKeyWordGUIDSToFind(const std::vector<std::string>& keywords) {
    keywordGUIDSToFind->insert(keywordGUIDSToFind->end(), keywords.begin(), keywords.end());
}

bool ScoreManager::WordIsKeyword(const std::string& word) const {
    // Finding a keyword does not shorten this list, so the answer stays true afterwards.
    return std::ranges::any_of(keywordsToFind_, [&](const std::string& keyword) {
        return Strings::EqualsIgnoringCase(keyword, word);
    });
}

void ScoreManager::RaportKeywordFound(const BookWord& keyword, const std::string& finderTag) {
    if (finderTag.empty()) {
        Log::Write(LogKind::Exception, "Keyword was reported with an empty finderTag!");
    }
    if (!std::ranges::count(*keywordGUIDSToFind, keyword.guid)) return;

    // Raised before the GUID is erased, so listeners still see this keyword in the list.
    On_KeywordFound.Raise(keyword, finderTag);
    if (VerozeroPool::instance && !finderTag.empty()) {
        if (const auto finder = VerozeroPool::instance->GetVerozeroByKey(finderTag)) {
            finder->AddWordFound(keyword.word);
        }
    }
    // Equal GUIDs go together: finding a in the list a, a, b leaves b.
    std::erase(*keywordGUIDSToFind, keyword.guid);
    if (!keywordGUIDSToFind->empty()) return;

    if (Goal::instance) Goal::instance->NotifyAllKeywordsFound();
    On_AllKeyWordsFound.Raise();
    CallAfter(this, pointerDelaySeconds, ActivatePointer);
}

void ScoreManager::ActivatePointer() {
    // Tested here and not when the call is set up, because the goal or the camera's pointer may be
    // gone two seconds later.
    if (Goal::instance && Goal::instance->mouth && CameraPointToTarget::instance) {
        CameraPointToTarget::instance->SetTarget(Goal::instance->mouth);
    }
}

void ScoreManager::AddCoin(int amount) {
    *tempGold += amount;
    Tamrion::Helpers::EventHelper::onCoinCollected.Raise(amount);
}

void ScoreManager::WriteTempGoldToSaveData() {
    AddGoldDirectly(*tempGold);
    *tempGold = 0;
}

void ScoreManager::AddGoldDirectly(int amount) {
    GameData& game = SaveManager::currentProfile()->game;
    // Both are tallies, which saturate where a save's large number would wrap.
    game.goldCoins += amount;
    // A negative amount is spending: -50 lowers goldCoins by 50 and leaves lifetimeRevenue as it
    // was.
    if (amount > 0) game.lifetimeRevenue += amount;
}

void ScoreManager::AddPercivedCoins(int amount) {
    AudioClipManager::Play(Sounds::UI_HUD_Coins);
    percivedAmountOfCoins_ += amount;
    On_CoinUpdate.Raise(percivedAmountOfCoins_);
}

void ScoreManager::AddPercivedGoldSacks(int amount) {
    SetPercivedNumberOfGoldSacks(percivedAmountOfGoldsacks_ + amount);
}

void ScoreManager::SetPercivedNumberOfGoldSacks(int amount) {
    percivedAmountOfGoldsacks_ = amount;
    On_GoldsackUpdate.Raise(amount);
}

bool ScoreManager::CheckIfVowelHasStar(const std::string& vowel) const {
    // Only the argument is lowered, so vowelsWithStar must hold lower-case vowels to match.
    return std::ranges::count(vowelsWithStar, Unicode::ToLower(vowel)) > 0;
}
