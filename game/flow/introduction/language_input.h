#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "platform/scene/behaviour.h"

class Button;
class CanvasGroup;
class Image;
class Label;

/// A flag for each language of the build, and a button that confirms the choice. Until a flag is
/// touched the headline invites to that in each language by turns; a flag says its language aloud.
class LanguageInput final : public Behaviour {
public:
    /// With the language, and a call that hands the controls back.
    std::function<void(Language, std::function<void()>)> onComplete;
    Ref<SceneObject> languageParent;
    Ref<CanvasGroup> confirmButton;
    Ref<Label> startDownloadText;
    Ref<Label> title;

    /// In its own words.
    static std::string GetDisplayName(Language language);
    void OnConfirm();

private:
    struct Choice {
        Language language;
        Ref<Button> button;
        /// Shown while it is the selected one.
        Ref<Image> ring;
    };

    void OnEnable() override;
    void OnDisable() override;
    void SpawnLanguage(Language language, float size);
    void OnClick(Language language);
    void SetInteractable(bool interactable);
    Routine CycleHeadlines();

    std::vector<Choice> choices_;
    float nameSize_ = 0;
    int nameLines_ = 1;
    Language selectedLanguage_{};
    RoutineHandle cycling_;
};

/// Has the narrator say one of the introduction's texts, if the language's pack is on the device.
void SayIntroductionText(const std::string& key, Language language);
