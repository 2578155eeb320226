#pragma once

#include <set>
#include <string>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

/// A text in a level, whose vowels can be marked in the colours of those who eat them.
class Collectable : public Behaviour {
public:
    /// One character for a single letter.
    std::string text;
    Event<> onColorBoxesChanged;

    /// Marks this Verozero's vowels too; for an empty key, everybody's.
    void ApplyColorBoxes(const std::string& verozeroKey) {
        markedKeys_.insert(verozeroKey);
        onColorBoxesChanged.Raise();
    }
    const std::set<std::string>& markedKeys() const { return markedKeys_; }

private:
    std::set<std::string> markedKeys_;
};

/// A letter or word that lies in a level.
class Word final : public Collectable {
public:
    /// It is to fall apart into its letters.
    Event<> onSplit;

    /// Only the first call counts.
    void SplitWord() {
        if (!std::exchange(isSplit_, true)) onSplit.Raise();
    }
    void TryApplyColorBoxes() { onColorBoxesChanged.Raise(); }

private:
    bool isSplit_ = false;
};
