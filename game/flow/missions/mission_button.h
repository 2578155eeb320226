#pragma once

#include <memory>
#include <vector>

#include "game/foundation/mission.h"
#include "game/foundation/objects/visitable.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class Button;
class Image;
class Label;

/// A mission on the map: a pipe with the number of its keywords, striped in the colours of its
/// Verozeros. A tap, or a pawn that is dropped on it, starts the level.
class MissionButton : public Behaviour, public IVisitable {
public:
    Ref<Button> button;
    /// The pointing hand of the tutorial.
    Ref<SceneObject> touchIndicator;
    /// Enlarged for a boss. Within it, `look` pulses and blinks.
    Ref<SceneObject> smallPipe, look;
    Ref<Image> pipe, shadow, linesOutside, linesInside;
    Ref<Label> text;

    /// Takes the mission, and pops in unless that is hidden.
    void AssignMissionCollection(std::shared_ptr<Mission> mission);
    const std::shared_ptr<Mission>& GetMission() const { return mission_; }

    /// The delay is in real time.
    void ShowMission(float delay);
    void HideMission();
    void DisableButton();
    void Remove() { sceneObject()->SetActive(false); }

    void OnClick();
    /// Shows the tutorial's hand on the first pipe that waits, unless a word in the sea comes
    /// first.
    void UpdateTouchIndicator();
    /// Sends the found words into the sea, records the win, and leaves the map.
    void Complete();

    void Visit(const Ref<MapPawn>& pawn) override;
    Ref<SceneObject> GetTransform() const override { return sceneObject(); }
    bool IsVisitable() const override;
    float GetMaxVisitDistanceTreshold() const override { return 0.5f; }
    void ScaleUp() override;
    void ScaleDown() override;

protected:
    void LoadLevel() const;

private:
    /// What a kind of button shows of its mission, how it leaves for the level, and how it ends.
    virtual void Dress();
    virtual void Depart() { LoadLevel(); }
    virtual Vec3 wordOrigin() const { return sceneObject()->position(); }
    virtual bool endsWithAnimation() const { return true; }

    void OnEnable() override;
    void OnDisable() override;
    void OnClickActions();
    void ReplaceCorruptMissionLevel();
    void PopIn();
    void PulseAnimation();
    void SetLineColor(Color color);
    Routine LerpBetweenAllColors();
    Routine CompleteAnimation();

    std::shared_ptr<Mission> mission_;
    std::vector<Color> colors_;
    bool buttonAlreadyPressed_ = false;
    bool completeAnimationStarted_ = false;
};
