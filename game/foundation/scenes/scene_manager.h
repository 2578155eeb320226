#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/scenes/scene_id.h"
#include "platform/scene/scenes.h"

namespace Tumo::SceneManagement {

using LoadSceneMode = Scenes::Mode;

/// A loaded scene, or none. One that is not valid has no name and the index -1.
class Scene {
public:
    explicit Scene(Ref<LoadedScene> scene = {}) : scene_(std::move(scene)) {}

    bool IsValid() const { return static_cast<bool>(scene_); }
    std::string name() const { return scene_ ? scene_->name : ""; }
    int buildIndex() const { return scene_ ? scene_->buildIndex : -1; }
    std::vector<Ref<SceneObject>> GetRootObjects() const;

private:
    Ref<LoadedScene> scene_;
};

/// How the game changes scenes. It finds the book of the child's language for the index -1,
/// announces the places that are entered, and can hide the change behind the curtain.
///
/// A load with transition closes the curtain of the scene that asks for it; without one, it is made
/// at once, with a warning.
class SceneManager {
public:
    static constexpr float curtainSeconds = 1;

    static inline Event<const Scene&, LoadSceneMode> On_SceneLoaded;
    static inline Event<const Scene&> On_SceneUnloaded;
    /// From and to.
    static inline Event<const Scene&, const Scene&> On_ActiveSceneChanged;

    /// Makes the three events follow the platform's. Once, when the app starts.
    static void Install();

    /// Replaces the loaded scenes. The entry is announced when the curtain has closed.
    static void LoadScene(SceneId sceneId, bool withTransition);
    /// These two announce the entry at once.
    static void LoadScene(SceneId sceneId, LoadSceneMode mode, bool withTransition);
    static void LoadScene(int index, LoadSceneMode mode, bool withTransition);

    static std::shared_ptr<SceneOperation> LoadSceneAsync(SceneId sceneId, LoadSceneMode mode);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(int index, LoadSceneMode mode);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(SceneId sceneId);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(int index);
    /// Loads the scene that was loaded last again, alone.
    static void ReloadCurrentScene();

    /// Ends the ambience, closes the curtain, and then calls back.
    static void Transition(std::function<void()> callback);

    /// Raises the game's event for a house, the card table or the book.
    static void LogSceneEntered(int index);
    /// Throws InvalidOperationError if the current language has no book.
    static int GetBookBuildOrderIndex();

    // These know only the scenes that are loaded.
    static Scene GetActiveScene() { return Scene(Scenes::active()); }
    static Scene GetScene(SceneId sceneId) {
        return GetSceneByBuildIndex(static_cast<int>(sceneId));
    }
    static Scene GetSceneByBuildIndex(int index);
    static Scene GetSceneByName(std::string_view name) { return Scene(Scenes::FindLoaded(name)); }
    static Scene GetSceneAt(int position) { return Scene(Scenes::loaded().at(position)); }
    static int sceneCount() { return static_cast<int>(Scenes::loaded().size()); }

    static int sceneCountInBuildSettings() {
        return static_cast<int>(Scenes::buildIndexes().size());
    }
};

}  // namespace Tumo::SceneManagement
