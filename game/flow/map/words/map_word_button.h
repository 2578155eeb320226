#pragma once

#include <string>

#include "game/save/records/map_word.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class Image;
class Label;
class UiParticles;
class WordButtonNode;

/// A word on a float in its finder's colour. A tap reads it aloud and opens its puzzle: in the
/// book, or right on the map for a word that came after the book.
class MapWordButton final : public Behaviour {
public:
    Ref<Label> buttonTextMesh;
    Ref<Image> buttonImage, buttonBackground;
    Ref<UiParticles> sparkles;
    /// The pointing hand of the tutorial.
    Ref<SceneObject> touchIndicator;

    void Init(const MapWord& mapWord, const std::string& word, Color color,
              Ref<WordButtonNode> place);
    const MapWord& GetMapWord() const { return mapWord_; }
    bool hasLandedInWater() const { return hasLandedInWater_; }

    /// Jumps from a point to its place, after a delay in real time.
    void StartMovementAnimation(Vec3 from, float delay, bool bonusMission);
    /// Lies at its place from now on.
    void Settle(float waveFadeSeconds);

    void OnClick();

private:
    void OnStart() override;
    void Fly(bool bonusMission);
    void Land(bool bonusMission);
    void StartBobbing();
    void ReadWord() const;
    void OpenWhenPossible();
    void OnClickActions();
    void DeleteMapWordButtonEvent();

    MapWord mapWord_;
    Ref<WordButtonNode> place_;
    bool hasLandedInWater_ = true;
    bool opensOnLanding_ = false;
};

void BuildMapWordButton(const Ref<SceneObject>& root);
