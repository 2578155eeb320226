/*
 * Turns the game's requests for scenes into calls to the platform's Scenes, which knows them by
 * index. A load first raises the event for the place entered, then replaces the book's -1 with a
 * real index, and then runs at once or is handed to the curtain as a callback. Asynchronous loads
 * take the same path without a curtain, while unloading and reloading announce nothing. The
 * platform's own scene events are passed on with each scene wrapped in a Scene.
 */
#include "game/foundation/scenes/scene_manager.h"

#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/transition_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace Tumo::SceneManagement {
namespace {

int Resolved(int index) {
    return SceneId(index) == SceneId::Book ? SceneManager::GetBookBuildOrderIndex() : index;
}

void Run(std::function<void()> load, bool withTransition) {
    if (withTransition) {
        SceneManager::Transition(std::move(load));
    } else {
        load();
    }
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::GetRootObjects() const {
    return scene_ ? scene_->roots() : std::vector<Ref<SceneObject>>();
}

// Each Scene passed on is a temporary that lives only while the event is raised, so a listener
// that wants it later must copy it, not keep the reference.
void SceneManager::Install() {
    Scenes::onLoaded.Subscribe(AppLifetime(),
                               [](const Ref<LoadedScene>& scene, LoadSceneMode mode) {
                                   On_SceneLoaded.Raise(Scene(scene), mode);
                               });
    Scenes::onUnloaded.Subscribe(
        AppLifetime(), [](const Ref<LoadedScene>& scene) { On_SceneUnloaded.Raise(Scene(scene)); });
    Scenes::onActiveChanged.Subscribe(AppLifetime(),
                                      [](const Ref<LoadedScene>& from, const Ref<LoadedScene>& to) {
                                          On_ActiveSceneChanged.Raise(Scene(from), Scene(to));
                                      });
}

void SceneManager::LoadScene(SceneId sceneId, bool withTransition) {
    // The inner load gets false, or it would ask for the curtain a second time once it has closed.
    // The book, too, is looked up only then.
    Run([sceneId] { LoadScene(sceneId, LoadSceneMode::Single, false); }, withTransition);
}

void SceneManager::LoadScene(SceneId sceneId, LoadSceneMode mode, bool withTransition) {
    LoadScene(static_cast<int>(sceneId), mode, withTransition);
}

void SceneManager::LoadScene(int index, LoadSceneMode mode, bool withTransition) {
    // This needs the index as it was asked for: once resolved, the book no longer has the -1 by
    // which it is recognised.
    LogSceneEntered(index);
    // The index is resolved here and not inside the callback, so a language without a book throws
    // to the caller before the curtain moves.
    Run([resolved = Resolved(index), mode] { Scenes::Load(resolved, mode); }, withTransition);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(SceneId sceneId, LoadSceneMode mode) {
    return LoadSceneAsync(static_cast<int>(sceneId), mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int index, LoadSceneMode mode) {
    LogSceneEntered(index);
    return Scenes::LoadAsync(Resolved(index), mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(SceneId sceneId) {
    return UnloadSceneAsync(static_cast<int>(sceneId));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int index) {
    // The book is found by the language at the time of this call, not by the one it was loaded in.
    return Scenes::UnloadAsync(Scenes::FindLoaded(Resolved(index)));
}

void SceneManager::ReloadCurrentScene() {
    // The loaded scene already has its real index, so a book comes back in the same language even
    // if the current one has changed.
    Scenes::Load(GetSceneAt(sceneCount() - 1).buildIndex());
}

void SceneManager::Transition(std::function<void()> callback) {
    Tamrion::Helpers::EventHelper::onTransitionStarted.Raise();
    if (TransitionManager::instance) {
        // The curtain holds one callback. A second transition before it has closed replaces the
        // first, and only the later load is made.
        TransitionManager::instance->Close(curtainSeconds, std::move(callback));
    } else {
        // A scene without a curtain must not leave the child on a button that does nothing.
        Log::Warning("No curtain to close, so the change is made at once");
        callback();
    }
}

void SceneManager::LogSceneEntered(int index) {
    using Tamrion::Helpers::EventHelper;
    const SceneId scene{index};
    if (scene >= SceneId::DoraHouse && scene <= SceneId::ZuruDizoZavoHouse) {
        // Relies on the houses and their owners being numbered in the same order without gaps:
        // scene 10 gives 10 - 8 = 2, the second actor after dora.
        const int house = index - static_cast<int>(SceneId::DoraHouse);
        EventHelper::onHouseEntered.Raise(ActorIndex(static_cast<int>(ActorIndex::dora) + house));
    } else if (scene == SceneId::AchievementTable) {
        EventHelper::onAchievementTableEntered.Raise();
    } else if (scene == SceneId::Book) {
        EventHelper::onBookEntered.Raise();
    }
}

int SceneManager::GetBookBuildOrderIndex() {
    const std::string name = EnumName(CurrentLanguage()) + "Book";
    const auto index = Scenes::IndexOf(name);
    if (!index) throw InvalidOperationError("There is no scene named " + name);
    return *index;
}

Scene SceneManager::GetSceneByBuildIndex(int index) {
    // The -1 of SceneId::Book is not resolved here, so asking for it gives no scene even while a
    // book is loaded.
    return index < 0 ? Scene() : Scene(Scenes::FindLoaded(index));
}

}  // namespace Tumo::SceneManagement
