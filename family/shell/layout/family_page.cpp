/*
 * Makes two things that family screens share: a canvas over a plain sand backdrop, and the emblem,
 * which takes no touches itself.
 */
#include "family/shell/layout/family_page.h"

Ref<Canvas> CreateFamilyPage(std::string name) {
    const auto canvas = CreateCanvas(std::move(name), {.scaler = {.turnsWithScreen = true}});
    AddImage(canvas, "Background", Place::Fill(), {.color = Theme::sand});
    return canvas;
}

Ref<Image> AddFamilyEmblem(const UiParent& parent, const Place& place) {
    return AddImage(
        parent, "Emblem", place,
        {.sprite = Sprite("family/emblem"), .preservesAspect = true, .pickable = false});
}
