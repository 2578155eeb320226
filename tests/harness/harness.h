#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "tests/harness/target.h"
#include "tests/harness/temporary_folder.h"

class App;

/// Runs the real app without a window, on a simulated clock of 60 frames a second, and touches its
/// screen as a finger does. What cannot be done throws. In a window, it runs on the real clock.
class Harness {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    Harness();
    ~Harness();

    /// How the next StartApp starts it. To begin with: seed 1, and a temporary data folder.
    CommandLine commandLine;
    /// What the calendar reads at the next StartApp. Quitting sets it, so time never runs back.
    /// Local time is an hour ahead of UTC.
    DateTime startTime{2025, 9, 10, 9, 0, 0, DateTimeKind::Utc};
    /// The next StartApp shows the app in a window, with no settings unless the command line names
    /// them, and its frames then take the time that they take, at most 60 a second, as the
    /// program's own do: what a frame is given to run is left out.
    bool inWindow = false;

    /// Starts the app in an empty scene, quitting it first if it runs. Files stay as they are.
    void StartApp();
    void QuitApp();
    /// Goes to the first scene, as the program does.
    void Launch();
    /// Loads a scene and runs its first frame.
    void OpenScene(std::string_view name);
    /// The same for a scene that is made on the spot.
    void OpenScene(std::function<void()> build);

    /// Raised round every frame, whoever runs it.
    Event<> beforeFrame, afterFrame;

    /// Each frame takes `seconds` of the wall clock: more than the usual sixtieth is a slow device.
    void RunFrames(int count = 1, double seconds = frameSeconds);
    void RunFor(double seconds);
    /// False if the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Runs frames until the task is done. Gives its value, or throws its failure.
    template <class T>
    T Await(Task<T> task, double limitSeconds = 60) {
        if (!RunUntil([&] { return task.isDone(); }, limitSeconds))
            throw Error("The task never ended");
        return task.Result();
    }

    void Tap(const Target& target);
    void Drag(const Target& from, const Target& to, double seconds = 0.5);
    /// These only post the change: the next frame sees it, so several fingers can act at
    /// once.
    void FingerDown(const Target& target, int finger = 0);
    /// As one that came down while the frame that ran last was being made, and so on the picture
    /// before it, which the screen still showed: in a window a frame is on its way to the screen
    /// for as long as it takes.
    void FingerDownOnThePictureBefore(const Target& target, int finger = 0);
    void FingerMove(const Target& target, int finger = 0);
    void FingerUp(int finger = 0);

    void PressKey(KeyCode key);
    void Type(const std::string& text);

    /// Every object, indented, with its components.
    std::string DescribeTree() const;

    /// All that has been logged, over every start of the app.
    const std::vector<LogEntry>& log() const { return log_; }
    bool Logged(std::string_view part) const;
    void ForgetLog() { log_.clear(); }

    /// A scratch folder. The data folder is "data" inside it.
    const std::filesystem::path& temporaryFolder() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
    Object listener_;
    std::vector<LogEntry> log_;
    std::map<int, Vec2> fingers_;
    int madeScenes_ = 0;
    std::unique_ptr<App> app_;
    /// In a window: when the last frame began, and when the next one is due.
    std::chrono::steady_clock::time_point lastFrame_, frameDue_;
};

/// Errors, failed assertions and exceptions.
bool IsSerious(const LogEntry& entry);
