#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class KeywordTracker;
class Verozero;

/// Gives each Verozero that joins a tracker, and speaks to all of them at once. Its object fills a
/// canvas.
class KeywordManager final : public Behaviour {
public:
    static inline Ref<KeywordManager> instance;

    /// The finder shows its newest word, which is read aloud.
    void OnKeywordFound(const Ref<Verozero>& finder);
    /// Shows the Verozero's name in place of its words for a while.
    void TrySetTempWordInTracker(const Ref<Verozero>& character, float duration);
    void HideAll();
    void FadeOutAll() { SetAlphaAll(0); }
    void FadeInAll() { SetAlphaAll(1); }
    void SetAlphaAll(float alpha);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CreateTracker(const Ref<Verozero>& character);

    std::vector<Ref<KeywordTracker>> keywordTrackers_;
};
