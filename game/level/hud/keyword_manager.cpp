/*
 * Makes a tracker whenever a Verozero joins the pool, and keeps it both on the Verozero and in a
 * list. Calls about one Verozero go through its own keywordTracker, while hiding and fading walk
 * the list. Joins are heard only while this is enabled.
 */
#include "game/level/hud/keyword_manager.h"

#include "game/level/hud/keyword_tracker.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/log.h"

void KeywordManager::OnCreate() {
    instance = this;
    KeywordTrackerElement::KeepArtReady(sceneObject());
}

void KeywordManager::OnEnable() {
    VerozeroPool::On_VerozeroJoin.Subscribe(this, &KeywordManager::CreateTracker);
}

void KeywordManager::OnDisable() {
    VerozeroPool::On_VerozeroJoin.Unsubscribe(this);
}

void KeywordManager::CreateTracker(const Ref<Verozero>& character) {
    // One that joins again gets a fresh tracker. The old one leaves the list before it is
    // destroyed, so that HideAll and SetAlphaAll don't reach it.
    if (const auto old = character->keywordTracker) {
        std::erase(keywordTrackers_, old);
        old->sceneObject()->Destroy();
    }
    character->keywordTracker = KeywordTracker::AddTo(sceneObject(), character);
    keywordTrackers_.push_back(character->keywordTracker);
}

void KeywordManager::OnKeywordFound(const Ref<Verozero>& finder) {
    if (finder->keywordTracker) finder->keywordTracker->OnWordFound();
}

void KeywordManager::TrySetTempWordInTracker(const Ref<Verozero>& character, float duration) {
    // Without a tracker the name is dropped, not kept for later.
    if (!character->keywordTracker) return Log::Info("KeywordTrackers not initialized yet.");
    character->keywordTracker->ShowLabel(KeywordTracker::LabelOf(*character), duration);
}

void KeywordManager::HideAll() {
    for (const auto& tracker : keywordTrackers_) tracker->Hide();
}

void KeywordManager::SetAlphaAll(float alpha) {
    for (const auto& tracker : keywordTrackers_) tracker->SetAlpha(alpha);
}
