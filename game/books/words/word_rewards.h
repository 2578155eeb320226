#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

class Label;
class UiParticles;

/// The stars that burst from a solved word. It removes itself when they have faded.
class BookStarParticles final : public Behaviour {
public:
    Ref<UiParticles> CustomColorParticle;
    /// One in each Verozero's colour.
    std::vector<Ref<UiParticles>> StarColors;

    void ActivateCustomColor(Color color);
    void PlayAllColors();

private:
    void DestroyWhenFaded();
};

void BuildStarSparkles(Ref<SceneObject> root);

/// Runs the HUD's star counter in the book: it is hidden until the first star, and counts each
/// one as it arrives.
class BookStarCounterUI final : public Behaviour {
public:
    static inline Ref<BookStarCounterUI> instance;

    void UpdateCounter();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { UpdateCounter(); }
};

/// A banner that shows a newly found word for a moment.
class BookAwardUI final : public Behaviour {
public:
    Ref<Label> text;
    Ref<SceneObject> wordfoundUI;
    Ref<UiParticles> particleEffect;

private:
    void OnEnable() override;
    void OnDisable() override;
    void On_NewWordConfirmed(const std::string& word, bool isNew);
};

void AddNewWordBanner(const Ref<SceneObject>& canvas);
