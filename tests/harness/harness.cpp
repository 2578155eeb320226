/*
 * Drives the app frame by frame on behalf of a test. Opening a scene, waiting, tapping, dragging
 * and typing all end in RunFrames, which throws when no app runs and raises beforeFrame and
 * afterFrame round each frame. Input is posted first and seen by the next frame, so posting and
 * running frames must alternate. fingers_ remembers where each finger is, for the moves and the
 * lift that follow. The log and the folder outlive a restart of the app, while the fingers do not.
 */
#include "tests/harness/harness.h"

#include <cmath>
#include <fstream>
#include <thread>

#include "app/app.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "tests/harness/test_scene.h"

namespace {

constexpr int firstMadeScene = 2000;
constexpr int framesOfATap = 3;

void Describe(const Ref<SceneObject>& object, int depth, std::string& text) {
    text += fmt::format("{:{}}{}{}", "", 2 * depth, object->name,
                        object->activeSelf() ? "" : " (inactive)");
    // The first component gets ": " and the later ones ", ", since exchange hands out the old
    // value while it stores the new one. An object without components gets neither.
    const char* separator = ": ";
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        const Component& kind = *component;
        text += std::exchange(separator, ", ") + NameOf(typeid(kind));
    }
    text += '\n';
    for (const Ref<SceneObject>& child : object->children()) Describe(child, depth + 1, text);
}

}  // namespace

bool IsSerious(const LogEntry& entry) {
    return entry.kind != LogKind::Log && entry.kind != LogKind::Warning;
}

Harness::Harness() {
    commandLine.runtime.dataDir = folder_.path() / "data";
    commandLine.runtime.seed = 1;
    // Subscribed here and not in StartApp, so a restart adds no second listener and the log runs
    // on.
    Log::onMessage.Subscribe(&listener_, [this](const LogEntry& entry) { log_.push_back(entry); });
}

Harness::~Harness() = default;

void Harness::StartApp() {
    // Must come before startTime is read below: quitting a running app moves startTime on to where
    // its calendar stood.
    QuitApp();
    commandLine.runtime.headless = !inWindow;
    if (inWindow && commandLine.configFile.empty()) {
        // The settings of the user who runs it must not reach the app.
        commandLine.configFile = folder_.path() / "settings.json";
        std::ofstream(commandLine.configFile) << "{}";
    }
    commandLine.runtime.now = startTime;
    Calendar::SetUtcOffset(TimeSpan::FromHours(1));
    app_ = std::make_unique<App>(commandLine);
    TestScene::AddAll();
    lastFrame_ = frameDue_ = std::chrono::steady_clock::now();
    RunFrames();
}

void Harness::QuitApp() {
    if (app_) startTime = DateTime::UtcNow();
    app_.reset();
    fingers_.clear();
}

void Harness::Launch() {
    app_->Launch();
    RunFrames();
}

void Harness::OpenScene(std::string_view name) {
    Scenes::Load(name);
    RunFrames();
}

void Harness::OpenScene(std::function<void()> build) {
    // Counted over the harness's life, not per start: the first is "Test scene 1" with number
    // 2001, the next has 2002, so neither comes twice.
    const std::string name = fmt::format("Test scene {}", ++madeScenes_);
    Scenes::Add(firstMadeScene + madeScenes_, name, std::move(build));
    OpenScene(name);
}

void Harness::RunFrames(int count, double seconds) {
    if (!app_) throw InvalidOperationError("The app is not running");
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count; ++i) {
        if (inWindow) {
            // As the program's own loop: a late frame earns the next ones no credit.
            frameDue_ =
                std::max(frameDue_ + Clock::duration(std::chrono::seconds(1)) / 60, Clock::now());
            std::this_thread::sleep_until(frameDue_);
            const auto now = Clock::now();
            seconds = std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
        }
        beforeFrame.Raise();
        app_->runtime().RunFrame(seconds);
        afterFrame.Raise();
    }
}

void Harness::RunFor(double seconds) {
    RunFrames(Math::RoundToInt(seconds / frameSeconds));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before the first frame and once more after the last. The default 30 s
    // makes 1800 frames; a limit of 0 runs none but still asks once.
    for (int frames = Math::RoundToInt(limitSeconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

void Harness::Tap(const Target& target) {
    FingerDown(target);
    RunFrames(framesOfATap);
    FingerUp();
    RunFrames();
}

void Harness::Drag(const Target& from, const Target& to, double seconds) {
    FingerDown(from);
    RunFrames();
    const Vec2 start = fingers_.at(0);
    // 0.5 s gives 30 steps, and a time of 0 still gives one, so that the last step lands on the
    // end point. The target is looked up anew at each step, so one that moves is followed.
    const int frames = std::max(1, Math::RoundToInt(seconds / frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        FingerMove(
            Target::AtScreenPoint(Math::Lerp(start, to.ScreenPoint(), float(frame) / frames)));
        RunFrames();
    }
    FingerUp();
    RunFrames();
}

void Harness::FingerDown(const Target& target, int finger) {
    // ReachablePoint is evaluated before the map is touched, so if it throws, no finger is left
    // recorded as down.
    Input::PostFingerDown(finger, fingers_[finger] = target.ReachablePoint());
}

void Harness::FingerDownOnThePictureBefore(const Target& target, int finger) {
    Input::PostFingerDown(finger, fingers_[finger] = target.ReachablePoint(),
                          Time::frameCount() - 1);
}

void Harness::FingerMove(const Target& target, int finger) {
    Input::PostFingerMove(finger, fingers_.at(finger) = target.ScreenPoint());
}

void Harness::FingerUp(int finger) {
    // The finger lifts from where it was last put; at() throws if it is not down.
    Input::PostFingerUp(finger, fingers_.at(finger));
    fingers_.erase(finger);
}

void Harness::PressKey(KeyCode key) {
    for (const bool down : {true, false}) {
        Input::PostKey(key, down);
        RunFrames();
    }
}

void Harness::Type(const std::string& text) {
    Input::PostText(text);
    RunFrames();
}

std::string Harness::DescribeTree() const {
    std::string text;
    auto scenes = Scenes::loaded();
    scenes.push_back(Scenes::persistent());
    for (const Ref<LoadedScene>& scene : scenes) {
        text += fmt::format("[{}]\n", scene->name);
        for (const Ref<SceneObject>& root : scene->roots()) Describe(root, 1, text);
    }
    return text;
}

bool Harness::Logged(std::string_view part) const {
    return std::ranges::any_of(
        log_, [&](const LogEntry& entry) { return entry.text.find(part) != std::string::npos; });
}
