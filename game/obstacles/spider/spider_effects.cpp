/*
 * Hangs sounds, stun effects, a shower of letters and a first item on a spider. What depends on
 * its states waits for onInit, as there are none before; the shower needs only onDisable, and the
 * item is handed over at the start. The creak is reworked at each update of a drag, and the stun
 * effects run on a countdown that stands still during suspension.
 */
#include "game/obstacles/spider/spider_effects.h"

#include <utility>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_helper.h"
#include "game/content/audio/audio_object_base.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/level_container.h"
#include "game/level/spawners/letter_shower.h"
#include "game/level/words/word.h"
#include "game/obstacles/props/stretchy_line.h"
#include "game/obstacles/spider/spider.h"
#include "game/obstacles/spider/spider_behaviour.h"
#include "platform/core/time.h"

namespace Tamrion::Spider {

namespace {

/// The thread is silent up to this stretch.
constexpr float creakingStretch = 0.5f;
constexpr float creakPerUnitMoved = 2;
// The shower starts this far from the top of the thread, not from where the spider has flown.
constexpr Vec2 showerAboveAnchor{0, 5};

}  // namespace

// The creak has a looping source of its own, because its pitch and volume change while it plays.
// The other sounds are played once through the manager.
void SpiderSounds::OnStart() {
    spider_ = Get<SpiderBehaviour>();
    spider_->onInit.Subscribe(this, &SpiderSounds::SubscribeToStates);
    stretchLoopSource_ = Helpers::AudioHelper::AddAudioSource(sceneObject());
    stretchLoopSource_->SetLoop(true);
    stretchLoopSource_->SetClip(AudioClipManager::Get(Sounds::Game_Spider_Pull)->GetClip());
}

void SpiderSounds::SubscribeToStates() {
    const auto playOn = [this](Event<>& event, Sounds sound) {
        event.Subscribe(this, [sound] { AudioClipManager::Play(sound); });
    };
    const SpiderBehaviour::States& states = spider_->states;
    playOn(spider_->onDisable, Sounds::Game_Spider_Crash);
    playOn(spider_->onGrabObject, Sounds::Game_Spider_GrabWord);
    playOn(states.hide->onEnterEvent, Sounds::Game_Spider_Hide);
    playOn(states.hide->onExitEvent, Sounds::Game_Spider_Unhide);
    playOn(states.fling->onEnterEvent, Sounds::Game_Spider_Release);
    playOn(states.stun->onEnterEvent, Sounds::Game_Spider_Tap);
    states.drag->onUpdateEvent.Subscribe(this, &SpiderSounds::OnDragging);
    // Stopping also marks the drag as over: the next one finds the source silent and starts
    // measuring afresh.
    states.drag->onExitEvent.Subscribe(stretchLoopSource_, &AudioSource::Stop);
}

void SpiderSounds::OnDragging() {
    const Vec2 position = spider_->position();
    if (!stretchLoopSource_->isPlaying()) {
        // Without this the first move would be measured from where the last drag ended, and a drag
        // would begin with a loud creak.
        previousPosition_ = position;
        stretchLoopSource_->Play();
    }
    const float stretch = spider_->line->DistancePercentage();
    const float moved = glm::distance(position, std::exchange(previousPosition_, position));
    stretchLoopSource_->SetPitch(1 + Math::Clamp01(stretch));
    stretchLoopSource_->SetVolume(creakPerUnitMoved * moved *
                                  Math::InverseLerp(creakingStretch, 1, stretch));
}

void SpiderStunEffectSpawner::OnStart() {
    spider_ = Get<SpiderBehaviour>();
    spider_->onInit.Subscribe(this, [this] {
        spider_->states.stun->onEnterEvent.Subscribe(this, &SpiderStunEffectSpawner::Spawn);
    });
}

void SpiderStunEffectSpawner::Spawn() {
    // A second stun replaces the effects of the first and starts the countdown again.
    DestroyPrevious();
    for (const Template& effect : effectsToSpawn)
        previousSpawns_.push_back(effect.Instantiate(sceneObject()->position(), 0, sceneObject()));
    secondsLeft_ = SpiderStun::seconds;
}

void SpiderStunEffectSpawner::OnUpdate() {
    if (!spider_->isSuspended()) secondsLeft_ -= Time::deltaTime();
    // The countdown goes on below zero between stuns, when there is nothing left to destroy.
    if (secondsLeft_ <= 0) DestroyPrevious();
}

void SpiderStunEffectSpawner::DestroyPrevious() {
    for (const auto& effect : std::exchange(previousSpawns_, {})) {
        // An effect may be gone already by its own doing.
        if (effect) effect->Destroy();
    }
}

void SpiderWordShowerSpawner::OnStart() {
    Get<SpiderBehaviour>()->onDisable.Subscribe(this, &SpiderWordShowerSpawner::Spawn);
}

void SpiderWordShowerSpawner::Spawn() {
    // The spider is already inactive when onDisable is raised, so without the inactive ones it
    // would not count itself. Those flung earlier, and those hidden for the level, count too while
    // they exist.
    const auto spiders = SceneObject::FindAll<SpiderWordShowerSpawner>(Inactive::Include);
    showerTemplate
        .Instantiate({Get<SpiderBehaviour>()->anchor() + showerAboveAnchor, 0}, 0,
                     LevelContainer::TryFindTransform())
        ->Get<LetterShower>()
        ->SetSpawnCountWeight(static_cast<int>(spiders.size()));
}

// The item must be an ISpiderHoldable, but need not be a word: anything else is simply carried,
// with no text and no place among the vowels.
void SpiderItemSpawner::OnStart() {
    if (type == Type::None) return;
    const auto spider = Get<SpiderBehaviour>()->spider;
    const auto item = wordTemplate.Instantiate({spider->heldPosition(), 0}, 0,
                                               LevelContainer::TryFindTransform());
    spider->HoldOnToObject(item->Get<ISpiderHoldable>());
    const auto word = item->Get<Word>();
    if (!word) return;
    word->SetText("s");
    if (LevelBuilder::instance) LevelBuilder::instance->RegisterSpiderVowel(word);
}

}  // namespace Tamrion::Spider
