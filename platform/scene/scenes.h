#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

/// A scene that is loaded, and the owner of its root objects.
class LoadedScene final : public Object {
public:
    LoadedScene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string name;
    const int buildIndex;  ///< -1 if it is not in the scene list.

    std::vector<Ref<SceneObject>> roots() const;

private:
    friend class SceneObject;
    friend class Scenes;
    friend class detail::LifeCycle;

    std::vector<std::shared_ptr<SceneObject>> roots_;
};

/// A load or unload that has been asked for.
class SceneOperation final {
public:
    /// While false, a load stays at a progress of 0.9 and the old scene goes on.
    bool allowActivation = true;

    float progress() const { return isDone() ? 1 : progress_; }
    bool isDone() const { return done_.task().isDone(); }
    Task<> task() const { return done_.task(); }

private:
    friend class Scenes;

    float progress_ = 0;
    TaskSource<> done_;
};

/// The list of the app's scenes, and those that are loaded.
///
/// A load never happens inside the call that asks for it, but at the start of the next frame. A
/// single load destroys the loaded scenes, assembles the new one, runs its creation and enable
/// hooks, and then raises onActiveChanged and onLoaded. Asking for a scene that is not in the list
/// throws ArgumentError.
class Scenes {
public:
    enum class Mode { Single, Additive };

    /// Makes the scene's root objects with SceneObject::Create.
    using Build = std::function<void()>;

    static inline Event<Ref<LoadedScene>, Mode> onLoaded;
    /// Its objects are gone, but its name and index can still be read.
    static inline Event<Ref<LoadedScene>> onUnloaded;
    /// From and to. After a single load the first is empty.
    static inline Event<Ref<LoadedScene>, Ref<LoadedScene>> onActiveChanged;

    /// Indexes may have gaps. An index or a name that is taken throws ArgumentError.
    static void Add(int buildIndex, std::string name, Build build);
    /// For a test that puts a scene of its own in that place.
    static void Remove(int buildIndex);
    static std::optional<int> IndexOf(std::string_view name);
    static std::optional<std::string> NameOf(int buildIndex);
    /// The indexes in the list, ascending.
    static std::vector<int> buildIndexes();

    static void Load(int buildIndex, Mode mode = Mode::Single);
    static void Load(std::string_view name, Mode mode = Mode::Single);
    /// Takes a frame longer than Load, in which its activation can be held.
    static std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, Mode mode = Mode::Single);
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name,
                                                     Mode mode = Mode::Single);
    /// Does nothing for a scene that is not loaded, or is the only one.
    static std::shared_ptr<SceneOperation> UnloadAsync(Ref<LoadedScene> scene);

    /// Where new root objects go. Before the first load it is an empty scene without a name.
    static Ref<LoadedScene> active();
    static void SetActive(const Ref<LoadedScene>& scene);
    /// In the order in which they were loaded.
    static std::vector<Ref<LoadedScene>> loaded();
    static Ref<LoadedScene> FindLoaded(std::string_view name);
    static Ref<LoadedScene> FindLoaded(int buildIndex);
    /// The holder of the objects that are kept across loads.
    static Ref<LoadedScene> persistent();

private:
    friend class Runtime;
    friend class SceneObject;
    friend class Template;

    struct Request;
    struct State;
    static State& state();

    static Ref<LoadedScene> homeOfNewObjects();
    static Ref<LoadedScene> homeOfPrototypes();
    static std::shared_ptr<SceneOperation> Enqueue(std::function<void()> carryOut,
                                                   int framesToWait);
    static void CarryOutRequests();
    static void CarryOutLoad(int buildIndex, Mode mode);
    static void CarryOutUnload(const Ref<LoadedScene>& scene);
    static void DestroyEverything();
};
