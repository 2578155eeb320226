#pragma once

#include <string>

#include "game/save/curriculum/test_type.h"
#include "platform/scene/behaviour.h"

class Label;
class LockProgression;
class UiLine;

// For developers. Add one to a UI object, and it fills that.
namespace Tumo::Progression::Tests {

/// Lists the current child's letters, scores and streaks, and the latest puzzle.
class DebugUI final : public Behaviour {
private:
    void OnStart() override;
    void UpdateMe();

    Ref<Label> content_;
    std::string previousTask_;
};

/// Plots the current child's latest scores in one kind of lock.
class DebugProgressGraph final : public Behaviour {
public:
    TestType testType = TestType::PlateLock;
    int maxSample = 50;
    int maxScore = 100;

private:
    void OnStart() override;
    void UpdateMe();
    LockProgression& progression() const;

    Ref<UiLine> line_;
    Ref<Label> horizontalMinLabel_;
    Ref<Label> horizontalMaxLabel_;
    Ref<Label> verticalLabel_;
};

}  // namespace Tumo::Progression::Tests
