/*
 * Sets the foundation up at launch. AddFoundationResources keeps the child and the texts, takes
 * over the service settings, installs the layers and the scene manager, and registers assets and
 * templates by name. Until it has run, PlayingChild and GameTexts throw, so nothing may ask for
 * them earlier. Its last step only subscribes: OnApplicationLaunched runs when a scene has loaded.
 */
#include "game/foundation/foundation_resources.h"

#include "game/foundation/config/app_icons.h"
#include "game/foundation/config/build_parameter_cache.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/config/service_settings.h"
#include "game/foundation/effects/sparks.h"
#include "game/foundation/layers.h"
#include "game/foundation/playing_child.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/texts.h"
#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/window/window.h"

namespace {

// Set here alone, as the game's resources are added.
Static<IPlayingChild*> playingChild;
Static<const ITexts*> gameTexts;

void CheckConfigurationAfterFirstScene() {
    // The handler needs an id that exists only once Subscribe has returned, so the two share it
    // through a pointer.
    auto subscription = std::make_shared<SubscriptionId>();
    *subscription = Scenes::onLoaded.Subscribe(AppLifetime(), [subscription] {
        // Without this the launch call would come again with every later scene.
        Scenes::onLoaded.Unsubscribe(*subscription);
        OnApplicationLaunched();
    });
}

}  // namespace

IPlayingChild& PlayingChild() {
    // The first star reaches the stored pointer, the second the object.
    if (!*playingChild) throw InvalidOperationError("The game's resources are not added yet");
    return **playingChild;
}

const ITexts& GameTexts() {
    if (!*gameTexts) throw InvalidOperationError("The game's resources are not added yet");
    return **gameTexts;
}

// The child and the texts are kept by address, so both must outlive every use of the two getters.
void AddFoundationResources(const ServiceSettings& services, IPlayingChild& child,
                            const ITexts& texts) {
    *playingChild = &child;
    *gameTexts = &texts;
    ServiceSettings::current() = services;
    Layers::Install();
    Tumo::SceneManagement::SceneManager::Install();
    Resources::AddAsset(Globals::resourceName, Globals::Read);
    Resources::AddAsset(BuildParameterCache::resourceName, BuildParameterCache::Read);
    Resources::AddAsset("iOSIcons", [] { return std::make_shared<iOSIcons>(); });
    Resources::AddAsset("AndroidIcons", [] { return std::make_shared<AndroidIcons>(); });
    Resources::AddTemplate("Prefabs/Spark_01", BuildPulsingSpark);
    Resources::AddTemplate("Prefabs/Spark_02", BuildFadingSpark);
    Window::SetIcon(AppIcons::drawing);
    CheckConfigurationAfterFirstScene();
}
