/*
 * Fills an area with letters at random points, on start unless Spawn was called earlier. One
 * physics step parts those that overlap, and then each is stopped, brought back inside the area
 * and told that it is grouped. A second component makes its templates as soon as it is created.
 */
#include "game/level/spawners/area_letter_spawner.h"

#include "game/level/words/word.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/resources.h"

void AreaLetterSpawner::OnStart() {
    if (!hasSpawned_) Spawn();
}

std::vector<Ref<Word>> AreaLetterSpawner::Spawn() {
    // The + 1 lets the upper bound itself be drawn: a range of 3 to 5 gives 3, 4 or 5.
    std::vector<Ref<Word>> letters(
        Random::Range(int(spawnCountRange.x), int(spawnCountRange.y) + 1));
    for (Ref<Word>& letter : letters) letter = SpawnWord();

    Physics::Step();  // Pushes overlapping letters apart.
    for (const Ref<Word>& letter : letters) {
        // The step may leave letters with speed, which would carry them on after they are placed.
        letter->rigidbody2D()->SetVelocity({});
        letter->sceneObject()->SetPosition(
            Vec3(ClampToArea(letter->sceneObject()->position2D()), 0));
        letter->NotifyGrouped();
    }
    hasSpawned_ = true;
    return letters;
}

Ref<Word> AreaLetterSpawner::SpawnWord() {
    const auto letter = Resources::LoadTemplate(Word::templatePath)
                            .Instantiate({GetPointInArea(0), 0}, 0, sceneObject())
                            ->Get<Word>();
    letter->SetFontSize(Random::Range(sizeRange.x, sizeRange.y));
    letter->SetText("X");
    return letter;
}

Vec2 AreaLetterSpawner::GetPointInArea(float margin) const {
    const Rect inside = WorldArea().Grown(-margin);
    const float x = Random::Range(inside.min.x, inside.max.x);
    return {x, Random::Range(inside.min.y, inside.max.y)};
}

void SpawnOnAwake::OnCreate() {
    for (const Template& each : templates) {
        if (each) each.Instantiate();
    }
}
