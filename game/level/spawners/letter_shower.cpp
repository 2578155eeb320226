/*
 * Creates loose vowels in the level container, either one on request from a cannon or a whole
 * shower over time. A shower starts its Rain routine by itself, asks the virtual GetSpawnPosition
 * anew for each letter, and destroys its object when done.
 */
#include "game/level/spawners/letter_shower.h"

#include <algorithm>

#include "game/foundation/mission.h"
#include "game/level/builder/level_container.h"
#include "game/level/watchdogs/stuck_detector.h"
#include "game/level/words/word.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/random.h"
#include "platform/scene/resources.h"

namespace {

constexpr float longestPause = 0.25f;
constexpr float heightAboveScreen = 2;
/// What each further shower takes from the count.
constexpr float thinning = 0.2f;

Ref<Word> SpawnLetter(const std::string& vowel, Vec2 position) {
    const auto word =
        Resources::LoadTemplate(Word::templatePath)
            .Instantiate({position, 0}, Random::Range(0, 360), LevelContainer::TryFindTransform())
            ->Get<Word>();
    word->SetText(vowel);
    word->RegisterWord();
    return word;
}

}  // namespace

Ref<Word> LetterCannon::SpawnWord(const std::string& chosenVowel) const {
    return SpawnLetter(chosenVowel, GetSpawnPosition());
}

// Averages the middle of the range over bias - 1 showers, each a fifth thinner than the first.
// With 8 to 15 and a bias of 4, that is 11.5 * (1 + 0.8 + 0.6) / 3 = 9.2, so 9 letters. It only
// matters before Rain draws its count.
void LetterShower::SetSpawnCountWeight(int bias) {
    const float middle = (spawnMin + spawnMax) / 2.f;
    const int terms = std::max(1, bias - 1);
    float sum = 0;
    for (int i = 0; i < terms; ++i) sum += middle * std::max(0.f, 1 - thinning * i);
    spawnMin = spawnMax = static_cast<int>(sum / terms);
}

Vec2 LetterShower::GetSpawnPosition() {
    return Vec2(sceneObject()->position() +
                sceneObject()->right() * Random::Range(-radius, radius));
}

void LetterShower::OnStart() {
    StartRoutine(Rain());
}

Routine LetterShower::Rain() {
    const int count = Random::Range(spawnMin, spawnMax);
    for (int i = 0; i < count; ++i) {
        const Vec2 position = GetSpawnPosition();
        const auto word = SpawnLetter(Random::Pick(CurrentMission::Get()->vowels), position);
        // Needs at least one size. With five sizes, the sixth letter starts again at the first.
        word->SetFontSize(fontSizes[i % fontSizes.size()]);
        word->clampToCameraBoundary = false;
        word->sceneObject()->Add<Tumo::Gameplay::Components::DisableColliderUntilUnstuck>();

        // Time spent suspended does not shorten the pause.
        for (float pause = Random::Range(0.f, longestPause); pause > 0;) {
            co_await NextFrame();
            if (!isSuspended()) pause -= Time::deltaTime();
        }
    }
    // Raised before the object goes, so listeners run while the shower still exists.
    onShowerFinished.Raise();
    sceneObject()->Destroy();
}

// Follows the camera as it moves. A view of 20 by 10 puts letters 7 above its centre.
Vec2 LetterShowerCameraSpace::GetSpawnPosition() {
    const auto camera = CameraController::current();
    const Vec2 half = camera->visibleSize() / 2.f;
    if (useCameraWidth) radius = half.x;
    return camera->sceneObject()->position2D() +
           Vec2(Random::Range(-radius, radius), half.y + heightAboveScreen);
}
