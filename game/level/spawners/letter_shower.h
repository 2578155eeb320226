#pragma once

#include <string>
#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"

class Word;

/// Makes loose letters, tumbled anyhow, where its object is.
class LetterCannon final : public Behaviour {
public:
    /// It counts among the level's vowels.
    Ref<Word> SpawnWord(const std::string& chosenVowel) const;
    Vec2 GetSpawnPosition() const { return sceneObject()->position2D(); }
};

/// Rains a handful of the mission's vowels from a line through its object, and then removes itself.
class LetterShower : public QuickSuspendBase {
public:
    Event<> onShowerFinished;

    /// Given to the letters in turn.
    std::vector<float> fontSizes{16, 32, 48, 64, 80};
    /// Half the line's length.
    float radius = 5;
    int spawnMin = 8;
    /// One more than the most there can be.
    int spawnMax = 15;

    /// Fixes the count, the lower the more showers the level has.
    void SetSpawnCountWeight(int bias);

protected:
    virtual Vec2 GetSpawnPosition();

private:
    void OnStart() override;
    Routine Rain();
};

/// A shower from just above the top of the screen.
class LetterShowerCameraSpace final : public LetterShower {
public:
    /// Across the whole screen, whatever the radius.
    bool useCameraWidth = false;

private:
    Vec2 GetSpawnPosition() override;
};
