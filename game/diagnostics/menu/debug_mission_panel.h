#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class TextInput;
class Toggle;

namespace Tumo::Debugging {

/// Composes a mission of any words in any level, and starts it. Its fields are drawn anew whenever
/// it is shown. Without a child it does nothing, and says so in place of its fields.
class DebugMissionPanel final : public Behaviour {
public:
    struct Keyword {
        Ref<Toggle> toggle;
        Ref<TextInput> input;
    };

    /// Holds all that it shows.
    Ref<SceneObject> content;
    /// Shown instead of `content` when there is nothing to compose with.
    Ref<SceneObject> absence;
    std::vector<Keyword> keywordFields;
    Ref<TextInput> consonant;
    Ref<TextInput> seed;
    /// A name or a build index. Whatever is no level stands for a random one.
    Ref<TextInput> scene;

    /// Whether there is a child, with the words of its language, and a curtain to leave behind.
    static bool CanCompose();

    void CycleWord(const Ref<TextInput>& input) const;
    void CycleConsonant() const;
    void CycleSeed() const;
    void CycleScene() const;
    void AcceptMission() const;

    /// Starts that level with a fresh first keyword, consonant and seed.
    void LoadLevel(int buildOrderIndex) const;

private:
    void OnEnable() override;
    void RandomizeKeywords() const;
};

}  // namespace Tumo::Debugging
