#pragma once

#include <memory>
#include <vector>

#include "game/save/records/map_word.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class BookWord;
class Image;
class MapWordButton;

/// A place in the sea where a word can float, with the waves round it.
class WordButtonNode final : public Component {
public:
    Ref<Image> wave;
    /// From when its word sets off.
    Ref<MapWordButton> button;
};

/// Keeps the words that have been found, and wait in the sea until their puzzles are solved.
class MapWordManager final : public Behaviour {
public:
    static inline Ref<MapWordManager> instance;

    Template mapWordButtonTemplate;
    /// Holds words while they fly.
    Ref<SceneObject> temporaryButtonParent;
    std::vector<Ref<WordButtonNode>> nodes;

    /// Saves the words that were found on the last mission, and flies them off one by one.
    void SpawnNewMapWords(Vec3 missionPosition, bool bonusMission);
    /// A random place that no saved word has; -1 if there is none.
    int GetAvailableNodeIndex() const;
    std::vector<Ref<SceneObject>> GetAllMapWordButtonObjects() const;
    /// Whether a word waits in the sea and is the child's next step: always in the tutorial, and
    /// later once the map has no room for the words of another mission.
    bool IsAWordNext() const;
    /// Lets the oldest word sparkle and point while the tutorial waits for it, and tells the pipes,
    /// whose pointing hand gives way to it.
    void UpdateHint() const;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    Ref<MapWordButton> InitMapWord(const MapWord& mapWord, const BookWord& word,
                                   const std::string& finderTag);
};
