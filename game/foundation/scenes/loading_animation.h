#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Image;

/// Says "wait" without a word: a ring of stars on a canvas, which light up one after another.
/// Lengths are in the units of its own object.
class LoadingAnimation final : public Behaviour {
public:
    int starCount = 0;
    int starsEnabledAtTheSameTime = 1;
    float radius = 0;
    /// How far a lit star jumps outwards.
    float bounce = 0;
    /// Stars a second.
    float speed = 1;
    float starSize = 15;
    /// An object with an Image.
    Template loadingStarTemplate;
    Color activeColor;
    Color defaultColor;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine LightInTurn();
    void Light(int index);
    void Dim(int index);
    /// The first is at the top, and the ring runs clockwise.
    Vec2 GetPos(int index, float distance) const;

    std::vector<Ref<Image>> stars_;
};

/// Puts the game's ring, which is about 200 units across, in the middle of a UI object.
void BuildLoadingAnimation(Ref<SceneObject> root);
