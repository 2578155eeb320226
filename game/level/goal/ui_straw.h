#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class Image;
class VerozeroData;
struct Place;

/// A small straw on a canvas, with a stripe for each Verozero of a mission.
class UIStraw final : public Behaviour {
public:
    /// The picture is half as wide as it is high.
    static Ref<UIStraw> AddTo(const Ref<SceneObject>& parent, const Place& place);

    /// Without colour it is pale and has no stripes.
    void ColorStraw(const std::vector<const VerozeroData*>& characters, bool withColor);

private:
    std::vector<Ref<Image>> stripes_;
};
