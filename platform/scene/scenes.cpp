/*
 * Keeps the list of buildable scenes, the loaded scenes and a queue of loads and unloads. Load,
 * LoadAsync and UnloadAsync only queue a request, which a later CarryOutRequests runs through
 * CarryOutLoad or CarryOutUnload. They share one State, whose active and beingAssembled scenes
 * decide where new root objects go. At least one scene stays loaded: a single load adds the new
 * scene before dropping the old ones, and unloading the last one does nothing.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/life_cycle.h"

using detail::LifeCycle;

namespace {

constexpr float progressWhenReady = 0.9f;

struct Listed {
    std::string name;
    Scenes::Build build;
};

Static<std::map<int, Listed>> sceneList;

int RequireIndexOf(std::string_view name) {
    const auto index = Scenes::IndexOf(name);
    if (!index) throw ArgumentError(fmt::format("The scene \"{}\" is not in the scene list", name));
    return *index;
}

void RequireListed(int buildIndex) {
    if (!sceneList->contains(buildIndex)) {
        throw ArgumentError(fmt::format("The scene list has no index {}", buildIndex));
    }
}

void Empty(const LoadedScene& scene) {
    // A dying object's hooks may leave new ones behind.
    while (!scene.roots().empty()) LifeCycle::DestroyNow(scene.roots());
}

}  // namespace

struct Scenes::Request {
    std::function<void()> carryOut;
    int framesToWait;
    std::shared_ptr<SceneOperation> operation;
};

struct Scenes::State {
    // Must come before active, which is initialised from it. The nameless first scene gives new
    // objects a home before any load.
    std::vector<std::shared_ptr<LoadedScene>> loaded{std::make_shared<LoadedScene>("", -1)};
    Ref<LoadedScene> active = loaded.front();
    Ref<LoadedScene> beingAssembled;
    LoadedScene persistent{"Persistent", -1};
    LoadedScene prototypes{"Prototypes", -1};
    std::vector<Request> requests;
};

Scenes::State& Scenes::state() {
    static Static<State> state;
    return *state;
}

std::vector<Ref<SceneObject>> LoadedScene::roots() const {
    return {roots_.begin(), roots_.end()};
}

// Index and name must both be free: with 3 "Menu" listed, 3 "Game" and 4 "Menu" both throw.
void Scenes::Add(int buildIndex, std::string name, Build build) {
    if (sceneList->contains(buildIndex) || IndexOf(name)) {
        throw ArgumentError(
            fmt::format("Scene {} \"{}\" clashes with another one", buildIndex, name));
    }
    sceneList->emplace(buildIndex, Listed{std::move(name), std::move(build)});
}

void Scenes::Remove(int buildIndex) {
    sceneList->erase(buildIndex);
}

std::optional<int> Scenes::IndexOf(std::string_view name) {
    for (const auto& [index, listed] : *sceneList) {
        if (listed.name == name) return index;
    }
    return std::nullopt;
}

std::optional<std::string> Scenes::NameOf(int buildIndex) {
    const auto found = sceneList->find(buildIndex);
    return found == sceneList->end() ? std::nullopt : std::optional(found->second.name);
}

std::vector<int> Scenes::buildIndexes() {
    std::vector<int> indexes;
    for (const auto& [index, listed] : *sceneList) indexes.push_back(index);
    return indexes;
}

std::shared_ptr<SceneOperation> Scenes::Enqueue(std::function<void()> carryOut, int framesToWait) {
    auto operation = std::make_shared<SceneOperation>();
    state().requests.push_back({std::move(carryOut), framesToWait, operation});
    return operation;
}

// The index is checked at once, so a wrong one throws at the caller rather than in
// CarryOutRequests.
void Scenes::Load(int buildIndex, Mode mode) {
    RequireListed(buildIndex);
    Enqueue([=] { CarryOutLoad(buildIndex, mode); }, 0);
}

void Scenes::Load(std::string_view name, Mode mode) {
    Load(RequireIndexOf(name), mode);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(int buildIndex, Mode mode) {
    RequireListed(buildIndex);
    return Enqueue([=] { CarryOutLoad(buildIndex, mode); }, 1);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, Mode mode) {
    return LoadAsync(RequireIndexOf(name), mode);
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Ref<LoadedScene> scene) {
    return Enqueue(
        [scene] {
            // Tested only now, since earlier requests may have changed what is loaded. With two
            // scenes loaded and both queued for unloading, the second stays.
            if (!scene || state().loaded.size() == 1) return;
            const bool wasActive = scene == active();
            CarryOutUnload(scene);
            if (wasActive) onActiveChanged.Raise({}, active());
        },
        0);
}

Ref<LoadedScene> Scenes::active() {
    return state().active;
}

void Scenes::SetActive(const Ref<LoadedScene>& scene) {
    if (!scene) throw ArgumentError("Only a loaded scene can be the active one");
    if (scene != active()) onActiveChanged.Raise(std::exchange(state().active, scene), scene);
}

std::vector<Ref<LoadedScene>> Scenes::loaded() {
    return {state().loaded.begin(), state().loaded.end()};
}

Ref<LoadedScene> Scenes::FindLoaded(std::string_view name) {
    const auto found = std::ranges::find(state().loaded, name, &LoadedScene::name);
    return found == state().loaded.end() ? nullptr : *found;
}

Ref<LoadedScene> Scenes::FindLoaded(int buildIndex) {
    const auto name = NameOf(buildIndex);
    return name ? FindLoaded(*name) : nullptr;
}

Ref<LoadedScene> Scenes::persistent() {
    return &state().persistent;
}

Ref<LoadedScene> Scenes::homeOfNewObjects() {
    return state().beingAssembled ? state().beingAssembled : active();
}

Ref<LoadedScene> Scenes::homeOfPrototypes() {
    return &state().prototypes;
}

// Takes the queue as it stands, so a load asked for by a hook waits for the next call. A LoadAsync
// has framesToWait 1: the first call sets its progress to 0.9, clears the count and holds it; the
// second carries it out if allowActivation is true. Held requests do not block those behind them.
void Scenes::CarryOutRequests() {
    std::vector<Request> held;
    for (Request& request : std::exchange(state().requests, {})) {
        request.operation->progress_ = progressWhenReady;
        if (request.framesToWait > 0 || !request.operation->allowActivation) {
            request.framesToWait = 0;
            // A held load that nobody can release any more is forgotten.
            const bool abandoned =
                !request.operation->allowActivation && request.operation.use_count() == 1;
            if (!abandoned) held.push_back(std::move(request));
            continue;
        }
        Guarded(request.carryOut);
        request.operation->done_.Complete();
    }
    // Held requests go ahead of those queued during this call, which keeps the order of asking.
    state().requests.insert(state().requests.begin(), held.begin(), held.end());
}

void Scenes::CarryOutLoad(int buildIndex, Mode mode) {
    // A copy, so the build function outlives a Remove of its entry by a hook.
    const Listed listed = sceneList->at(buildIndex);
    Log::Info("Loading scene {}", listed.name);
    const auto scene = std::make_shared<LoadedScene>(listed.name, buildIndex);

    const auto replaced = mode == Mode::Single ? loaded() : std::vector<Ref<LoadedScene>>();
    // An old scene is still active here, so roots created by dying objects' hooks land there and
    // not in the new scene. CarryOutUnload empties each one again for late arrivals.
    for (const Ref<LoadedScene>& old : replaced) Empty(*old);
    state().loaded.push_back(scene);
    if (mode == Mode::Single) {
        state().active = scene;
        Time::MarkSceneLoad();
    }
    for (const Ref<LoadedScene>& old : replaced) CarryOutUnload(old);

    LifeCycle::Assemble([&] {
        state().beingAssembled = scene;
        Guarded(listed.build);
        // Hooks run after this function returns, so a root object they create goes to the active
        // scene, even when another is being loaded additively.
        state().beingAssembled = nullptr;
    });
    if (mode == Mode::Single) Guarded([&] { onActiveChanged.Raise({}, scene); });
    onLoaded.Raise(scene, mode);
}

void Scenes::CarryOutUnload(const Ref<LoadedScene>& scene) {
    // Keeps the scene alive once it is erased from loaded, since onUnloaded handlers may read its
    // name and index.
    const auto unloaded = Shared(&*scene);
    Empty(*unloaded);
    std::erase(state().loaded, unloaded);
    // With A, B and C loaded and B active, unloading B makes C active. In a single load the new
    // scene is active already.
    if (active() == scene) state().active = state().loaded.back();
    if (unloaded->buildIndex >= 0) Guarded([&] { onUnloaded.Raise(unloaded); });
}

void Scenes::DestroyEverything() {
    auto scenes = loaded();
    scenes.push_back(persistent());
    scenes.push_back(homeOfPrototypes());
    // Hooks in one scene may create objects in another that was already emptied, so the round is
    // repeated until all are empty.
    while (std::ranges::any_of(scenes, [](const auto& scene) { return !scene->roots_.empty(); })) {
        for (const Ref<LoadedScene>& scene : scenes) Empty(*scene);
    }
    LifeCycle::RunDestruction();
}
