#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class Label;
class ColumnLayout;
class UiRect;

/// The way from the map to the family's profile menu. It is guarded by a gate for grown-ups: a row
/// of words, of which an ordinal names the one to tap.
class SettingsButton final : public Behaviour {
public:
    Ref<UiRect> parentLock;
    /// Keeps taps from the map while the gate is open.
    Ref<SceneObject> raycastCatcher;
    Ref<Label> question;
    /// The words, in as many rows as they need at a size that a finger can pick.
    Ref<ColumnLayout> lines;

    void ShowParentLock();
    void HideParentLock();
    void OnClickWordButton(int buttonIndex);

private:
    void OnStart() override;
    void SetLockSize();
    /// Puts the words into rows that fit the panel, and returns how many it takes.
    int FlowWords(float width, float fontSize, float spacing);
    void DrawQuestion();

    std::vector<Ref<Label>> words_;
    int correctWordIndex_ = -1;
    int lastSelectedIndex_ = -1;
    bool parentLockOpen_ = false;
};

/// The button goes on the map's canvas. The gate gets one of its own, over the HUD, in the view.
void AddSettingsButton(const Ref<SceneObject>& canvas, const Ref<SceneObject>& view);
