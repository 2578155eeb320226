/*
 * Plays a random clip from the eagle's holder after each random silence, for as long as the
 * routine runs.
 */
#include "game/flow/map/scenery/eagle_screech.h"

#include "game/content/audio/audio_clip_holder.h"
#include "game/flow/missions/mission_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/scene/resources.h"

namespace {
constexpr float shortestSilence = 30, longestSilence = 75;
}

void RandomEagleScreech::BuildEagle(const Ref<SceneObject>& root) {
    root->Add<AudioSource>();
    root->Add<AudioClipHolder>()->clips = {AudioClip::Load("Sounds/EagleScreech")};
}

// Bonus missions stay without the eagle, and so does a scene with no current mission.
void RandomEagleScreech::OnStart() {
    const auto& mission = CurrentMission::Get();
    if (mission && mission->world == World::world2 && !mission->isBonusMission)
        StartRoutine(Screech(Resources::LoadTemplate(resource).Instantiate(sceneObject())));
}

Routine RandomEagleScreech::Screech(Ref<SceneObject> eagle) {
    for (;;) {
        // The wait comes first, so the earliest cry is 30 seconds after the start and the latest
        // 75.
        co_await Seconds(Random::Range(shortestSilence, longestSilence));
        eagle->Get<AudioSource>()->PlayOneShot(eagle->Get<AudioClipHolder>()->GetRandomClip());
    }
}
