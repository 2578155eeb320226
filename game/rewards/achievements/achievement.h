#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "game/save/records/progressors.h"
#include "platform/scene/resources.h"

class AudioClip;
class Sprite;

namespace Tamrion::Achievements {

/// Something to be proud of, with the card that it earns. It stores nothing: whether it is
/// complete is worked out from one of the current child's progressors, which it watches between
/// Initialize and Release.
class AchievementObjectBase : public Object {
public:
    /// More to say about the card in one language, by the clips' names.
    struct SentenceOverride {
        Language language{};
        std::vector<std::string> sentences;

        void Describe(JsonFields& f);
    };

    static inline Event<Ref<AchievementObjectBase>> onAchievementUnlocked;

    /// The key of its title, or the number of the ActorIndex whose name that is.
    std::string localizationKey;
    /// Below "Acards/".
    std::string spritePath;
    /// Below "Narrator/Reward Cards/".
    std::string sentencePath;
    std::vector<SentenceOverride> sentenceOverrides;
    /// Empty for all.
    std::vector<Language> supportedLanguages;
    /// Where it is complete from the start.
    std::vector<Language> preUnlockLanguages;
    /// Seconds for which its card waits, so that the child first sees what earned it.
    float completionDelay = 1.5f;

    const std::string& id() const { return localizationKey; }
    /// Whether it exists in the current child's language.
    virtual bool isSupported() const;
    bool IsComplete() const;

    /// One that is unsupported or complete stays idle.
    void Initialize();
    void Release();

    /// It may have line breaks.
    std::string GetDisplayName() const;
    /// Empty if it is missing.
    Sprite GetPicture() const;
    /// The next of its sentences, which take turns. Empty if it has none.
    Ref<AudioClip> GetSentence();

    virtual void Describe(JsonFields& f);

protected:
    template <class T>
    using Progressor = Ref<Progression::IAchievementProgressor<T>>;

    virtual bool IsReached() const = 0;
    /// Calls Watch with its progressor.
    virtual void Subscribe() = 0;
    virtual void OnSceneChanged() {}

    template <class T>
    void Watch(const Progressor<T>& progressor) {
        if (progressor) progressor->onChanged.Subscribe(watch_, [this] { OnProgressorChanged(); });
    }

private:
    void OnProgressorChanged();
    std::vector<Ref<AudioClip>> GetTips();

    /// Owns its subscriptions while it watches.
    std::shared_ptr<Object> watch_;
    std::deque<Ref<AudioClip>> tips_;
    bool overridesShuffled_ = false;
};

/// Earned by doing something once.
class Achievement_Action final : public AchievementObjectBase {
public:
    enum class Actions {
        CompleteBook,
        CompleteChapter,
        CompletePage,
        CompleteParagraph,
        FindPlant,
        FindVerozero,
        FindSpider,
        PlantEatVerozero,
        PlantReleaseVerozero,
        PlayWithPlant,
        PlayWithVerozero,
        PlayWithSpider,
        UnlockChapter,
        UnlockMapArea,
        UnlockHouse,
        EscapedCage,
        AllHouseFurniture,
        CollectLetter,
    };

    Actions action{};
    /// `none` for anybody.
    ActorIndex verozero = ActorIndex::none;
    /// The number of the chapter, or of the map's area.
    int index = 0;
    std::string letter;

    /// A Verozero's card exists only in the languages that it has a part in.
    bool isSupported() const override;
    void Describe(JsonFields& f) override;

private:
    bool IsReached() const override;
    void Subscribe() override;
    /// Empty for CollectLetter, which watches the set of letters.
    Progressor<bool> GetProgressor() const;
};

/// Earned by doing something often enough.
class Achievement_Counter final : public AchievementObjectBase {
public:
    enum class Trackables {
        CollectCoins,
        CollectConsonants,
        CollectFriendshipPhotos,
        CollectLetters,
        CollectStars,
        PlantEatLetters,
        PlantEatObjects,
        PlantEatVerozeros,
        SolveBubbles,
        SolveLocks,
        SolveLocksPlate,
        SolveLocksSpinner,
        SolveLocksWriting,
        BreakCrystals,
        UnwrapHouses,
        CollectFurniture,
        CompletePages,
        CompleteParagraphs,
    };

    Trackables trackable{};
    int quantity = 0;
    /// Off, each scene begins at 0, and so does every other achievement that counts the same.
    bool progressPersistsThroughScenes = true;

    void Describe(JsonFields& f) override;

private:
    bool IsReached() const override;
    void Subscribe() override { Watch(GetProgressor()); }
    void OnSceneChanged() override;
    /// Empty for CollectLetters, which is never complete.
    Progressor<int> GetProgressor() const;
};

/// A row of the card table.
struct AchievementCollection {
    std::vector<std::shared_ptr<AchievementObjectBase>> achievements;
    /// Whether its cards are revealed one after the other.
    bool isSequential = true;

    void Describe(JsonFields& f);
};

/// All achievements, from `assets/data/Achievements.json`.
class AchievementSetCollection final : public DataAsset {
public:
    static constexpr const char* resourcePath = "Achievements";

    std::vector<AchievementCollection> achievementSets;

    static std::shared_ptr<AchievementSetCollection> Read();

    /// Set by set.
    std::vector<Ref<AchievementObjectBase>> all() const;
};

}  // namespace Tamrion::Achievements
