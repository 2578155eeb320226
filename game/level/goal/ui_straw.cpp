/*
 * Builds a small straw from a tube picture and four stripes, which stay clear until ColorStraw
 * paints them.
 */
#include "game/level/goal/ui_straw.h"

#include "game/foundation/verozero_data.h"
#include "platform/ui/widgets/elements.h"

Ref<UIStraw> UIStraw::AddTo(const Ref<SceneObject>& parent, const Place& place) {
    const auto tube =
        AddImage(parent, "Straw", place, {.sprite = "level/hud/straw", .pickable = false});
    const auto straw = tube->sceneObject()->Add<UIStraw>();
    // Tops are 0.18 apart but stripes 0.2 high, so neighbours overlap: 0.6 to 0.8, then 0.42 to
    // 0.62.
    for (const float top : {0.8f, 0.62f, 0.44f, 0.26f}) {
        straw->stripes_.push_back(
            AddImage(tube, "Stripe", Place::Between({0.135f, top - 0.2f}, {0.865f, top}),
                     {.sprite = "level/hud/stripe", .color = Color::clear, .pickable = false}));
    }
    return straw;
}

void UIStraw::ColorStraw(const std::vector<const VerozeroData*>& characters, bool withColor) {
    // Also keeps the remainder below from dividing by zero.
    if (characters.empty()) return;
    Get<Image>()->SetAlpha(withColor ? 1 : 0.25f);
    // Colours repeat from the lowest index: three characters give 0, 1, 2, 0.
    for (std::size_t i = 0; i < stripes_.size(); i++)
        stripes_[i]->SetColor(withColor ? characters[i % characters.size()]->color : Color::clear);
}
