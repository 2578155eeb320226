#pragma once

#include "platform/scene/behaviour.h"

class CanvasGroup;
class Label;
class Slider;

/// Names the language whose pack is being fetched, and shows how far that has come.
class AssetBundleSlide final : public Behaviour {
public:
    Ref<Label> description;
    Ref<Slider> progressBar;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Has the save made as soon as it is reached.
class CreateSaveGameSlide final : public Behaviour {
    void OnEnable() override;
};

/// The last slide. It fades in over the curtain's paper, and out again when the child presses play.
class ReadySlide final : public Behaviour {
public:
    Ref<CanvasGroup> background;
    Ref<CanvasGroup> ui;
    Ref<Label> headline;
    Ref<CanvasGroup> playButton;

    void PlayGame();

private:
    void OnEnable() override;
};

void BuildIntroductionScene();
