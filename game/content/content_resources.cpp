/*
 * Registers the sound collection under its path, and ties two events to the app's lifetime: a
 * button press plays the tap, and the start of a transition unloads the ambience. Call it once,
 * since a second call would subscribe both handlers again.
 */
#include "game/content/content_resources.h"

#include "game/content/ambience/ambience_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/audio/sound_object.h"
#include "game/foundation/event_helper.h"
#include "platform/scene/resources.h"
#include "platform/ui/controls/button.h"

void AddContentResources() {
    Resources::AddAsset(SoundObjectCollection::resourcePath,
                        [] { return std::make_shared<SoundObjectCollection>(); });
    Button::onAnyPressed.Subscribe(
        AppLifetime(), [] { Audio::AudioManager::Play(AudioClip::Load("Sounds/ButtonTap")); });
    // The ambiences fade as the scene is left.
    Tamrion::Helpers::EventHelper::onTransitionStarted.Subscribe(AppLifetime(), [] {
        if (AmbienceManager::instance) AmbienceManager::instance->UnloadAmbience();
    });
}
