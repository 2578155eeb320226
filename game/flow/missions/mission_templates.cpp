/*
 * Builds the scene objects of two kinds of map button by adding a component to a given root and
 * filling its references with newly made children. BuildButton does the shared part and has to run
 * first, because the rest of each button hangs on the look that it makes. The rocket then also
 * gets a flight path, flames and smoke.
 */
#include "game/flow/missions/mission_templates.h"

#include "game/flow/map/map_pictures.h"
#include "game/flow/missions/bonus_mission_button.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace {

/// What pipe and rocket have in common.
void BuildButton(const Ref<MissionButton>& mission, const Sprite& picture) {
    const Ref<SceneObject>& root = mission->sceneObject();
    mission->button = MakeMapButton(root, {104, 112});
    mission->button->onClick.Subscribe(mission, &MissionButton::OnClick);
    // The spots are nested: smallPipe holds look, and look holds the shadow and the picture. The
    // pointing hand is given the root instead, so moving or scaling either spot leaves it where it
    // is.
    mission->smallPipe = AddSpot(root, "Size");
    mission->look = AddSpot(mission->smallPipe, "Look");
    mission->shadow = AddPicture(mission->look, "Shadow", "map/pipes/shadow");
    mission->pipe = AddPicture(mission->look, "Picture", picture);

    mission->touchIndicator = AddPointingHand(root, 58);
}

// Both smoke effects share these settings and differ only in direction: {250, 290} is a cone 40
// degrees wide, {0, 360} a full circle. With playOnEnable off, nothing puffs until something
// starts it.
ParticleSettings Smoke(Between direction) {
    return {
        .sprite = "map/things/puff",
        .playOnEnable = false,
        .rate = 40,
        .shapeSize = {24, 6},
        .lifetime = {0.6f, 1.1f},
        .speed = {50, 130},
        .direction = direction,
        .size = {22, 40},
        .angle = {0, 360},
        .colors = {Color::white, Theme::paper},
        .drag = 1.5f,
        .sizeOverLife = Curve::Linear(0.5f, 1.3f),
        .worldSpace = true,
    };
}

}  // namespace

void BuildMissionPipe(const Ref<SceneObject>& root) {
    const auto mission = root->Add<MissionButton>();
    BuildButton(mission, "map/pipes/straight");
    mission->linesOutside =
        AddPicture(mission->look, "Lines Outside", "map/pipes/straight-outside");
    mission->linesInside = AddPicture(mission->look, "Lines Inside", "map/pipes/straight-inside");
    AddPicture(mission->look, "Badge", "map/pipes/badge");
    mission->text = AddLabel(mission->look, "Keyword Count", Place::Center({60, 60}, {0, -16}),
                             {.size = 34, .bold = true, .shrinks = false});
}

void BuildMissionRocket(const Ref<SceneObject>& root) {
    const auto mission = root->Add<BonusMissionButton>();
    BuildButton(mission, "map/pipes/rocket");
    // The path drifts right while it climbs, dips once from 230 to 170, and ends at a height of
    // 1000.
    mission->waypoints = {{0, 110}, {110, 230}, {260, 170}, {330, 330}, {300, 1000}};
    mission->takeOffAnimationCurve = {{0, 0}, {1, 1, 2, 2}};

    const Vec2 nozzle{0, -38};
    const auto flames = mission->vfxController = root->Add<BonusMissionButtonFlames>();
    flames->flameSequence = {"map/pipes/flame-1", "map/pipes/flame-2", "map/pipes/flame-3"};
    flames->flameImage = AddPicture(mission->look, "Flame", flames->flameSequence.front(), nozzle);
    flames->flameImage->SetEnabled(false);
    // Sibling order matters here. The flame goes ahead of the shadow and the picture, and the
    // smoke, moved later, goes ahead of the flame: Smoke, Flame, Shadow, Picture. Swapping the two
    // moves would swap the first two.
    flames->flameImage->sceneObject()->SetAsFirstSibling();
    flames->smokeFX = AddParticles(mission->look, "Smoke", Smoke({250, 290}), nozzle);
    flames->smokeFX->sceneObject()->SetAsFirstSibling();
    // The ring hangs on the root and not on look, so moving look does not carry it along.
    flames->smokeFX_ring = AddParticles(root, "Smoke Ring", Smoke({0, 360}), nozzle);
}
