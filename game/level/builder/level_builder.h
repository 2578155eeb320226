#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/foundation/actor_index.h"
#include "platform/scene/behaviour.h"

class AudioSource;
class Body;
class BookWord;
class ILevelObstacles;
class Verozero;
class VowelGroup;
class Word;
struct Mission;

/// Fills the level for the current mission. The level's pieces register when they start, and get
/// their words, vowels and Verozeros a frame after the mission has started. Whatever it leaves to
/// chance comes from its seed, so a mission is the same each time that it is entered.
class LevelBuilder final : public Behaviour {
public:
    /// Empty outside a level.
    static inline Ref<LevelBuilder> instance;

    /// Set when the mission starts.
    int seed = 0;
    /// The guest's comes first.
    std::vector<std::string> vowelsInLevel;
    /// True once the level is filled.
    bool levelStarted = false;
    Ref<AudioSource> jingleAudiosource;
    /// Set by the level's scene. Without them, a level has only its words and Verozeros.
    Ref<ILevelObstacles> obstacles;

    void RegisterPossibleKeywordLocation(const Ref<Word>& word);
    void RegisterVowelGroup(const Ref<VowelGroup>& vowelGroup);
    void RegisterSpiderVowel(const Ref<Word>& word) { spiderVowels_.push_back(word); }
    /// Keeps a piece where it was put until the level is filled.
    void HoldUntilFilled(const Ref<Body>& body);

    /// The same seed and identifier give the same draw. Both reseed the shared generator.
    int ControlledRandomInt(int staticSourceIdentifier, int min, int max) const;
    float ControlledRandomFloat(int staticSourceIdentifier, float min, float max) const;
    static int StringToSeed(std::string_view input);
    /// From its layer, name, position and number of children.
    static int SceneObjectToSeed(const SceneObject& object);
    /// One of the level's vowels, always the same for this piece.
    const std::string& DrawVowelFor(const Component& piece) const;

    /// The vowel that a Verozero brings to a level; empty for anybody else.
    static std::string GetGuestVowel(ActorIndex actorIndex);
    /// In real seconds since it was filled.
    float GetTimeSpentInLevel() const { return timeSpentInLevel_; }
    /// The curtain has opened on the scene: the free Verozeros come in, one after another, as soon
    /// as the level is filled.
    void TryStartIntroducingCharacters();

    /// One of the mission's keywords, be it of the book or not.
    std::shared_ptr<BookWord> FindKeyword(std::size_t index) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Reseed(int staticSourceIdentifier) const;
    void OnVisitEvent(ActorIndex characterIndex) { guestVerozero_ = characterIndex; }
    void OnMissionStarted(const std::shared_ptr<Mission>& mission);
    void ChooseVowels();
    int SeedOfMission() const;
    Routine Build();

    // The steps of the build, in level_population.cpp.
    std::vector<std::string> PlaceKeywords();
    std::vector<std::string> PlaceVowels();
    /// Moves the loose vowels that a long word would lie on or against out beside its ends, to
    /// where they stay; a word whose ledge has no room for them is written smaller.
    void MakeRoomFor(const std::vector<Ref<Word>>& slots) const;
    /// The first comes in free unless a cage names it; the others may take the free cages.
    std::vector<ActorIndex> SpawnCharacters();

    std::shared_ptr<Mission> currentMission_;
    ActorIndex guestVerozero_ = ActorIndex::none;
    std::vector<Ref<Word>> possibleKeywordLocation_;
    std::vector<Ref<VowelGroup>> vowelsGroups_;
    std::vector<Ref<Word>> spiderVowels_;
    std::vector<Ref<Body>> heldBodies_;
    /// With the seconds from the curtain's opening to their entrance.
    std::unordered_map<Ref<Verozero>, float> spawnedNonCagedVerozeros_;
    bool curtainIsOpen_ = false;
    bool charactersIntroduced_ = false;
    float timeSpentInLevel_ = 0;
};
