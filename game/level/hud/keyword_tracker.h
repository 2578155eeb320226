#pragma once

#include <string>
#include <vector>

#include "platform/async/delayed_call.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class Verozero;

/// A bubble over a Verozero's head. Tapping a keyword reads it aloud; a name says nothing.
class KeywordTrackerElement final : public Behaviour {
public:
    static Ref<KeywordTrackerElement> AddTo(const Ref<SceneObject>& row, const std::string& text,
                                            Color color, bool isTemp);

    const std::string& text() const { return text_; }
    void Read();

    /// Has the glyphs of a bubble of this text rendered beside the frames, so that it shows whole
    /// as soon as it comes.
    static void Prepare(const std::string& text);
    /// A clear bubble, so that the frames behind the curtain load the bubbles' art before the
    /// Verozeros come in with theirs.
    static void KeepArtReady(const Ref<SceneObject>& parent);

private:
    std::string text_;
    bool isTemp_ = false;
};

/// The row of bubbles that follows a Verozero's head across the HUD: the keywords that it has
/// found, or for a moment its name.
class KeywordTracker final : public Behaviour {
public:
    /// Its name's bubble is prepared, for the name shows as the target comes in.
    static Ref<KeywordTracker> AddTo(const Ref<SceneObject>& parent, const Ref<Verozero>& target);
    /// What it shows of its target for a moment.
    static std::string LabelOf(const Verozero& target);

    /// Those that show now, from the left.
    const std::vector<Ref<KeywordTrackerElement>>& bubbles() const { return bubbles_; }

    /// Shows the target's keywords, and reads the newest aloud.
    void OnWordFound();
    void ShowLabel(const std::string& label, float duration);
    /// For good.
    void Hide();
    void SetAlpha(float alpha);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowBubbles(const std::vector<std::string>& texts, bool isTemp);
    Vec2 PlaceOverHead() const;

    Ref<Verozero> targetVerozero_;
    std::vector<Ref<KeywordTrackerElement>> bubbles_;
    DelayedCall labelEnd_;
};
