#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/calendar/date_time.h"
#include "platform/core/math.h"

class Window;

struct RuntimeOptions {
    /// Everything that the app stores goes below this folder. Empty: the user's data folder.
    std::filesystem::path dataDir;
    std::string title = "Tumo";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// No window and no sound device; the caller runs the frames, on a simulated clock.
    bool headless = false;
    /// The link that the app was started with.
    std::string launchUrl;
    /// For the shared random source. Without one it is seeded unpredictably.
    std::optional<int> seed;
    /// What the calendar reads at the start. Without it, the system's clock.
    std::optional<DateTime> now;
};

/// One run of the app: starts the platform, runs its frames and shuts it down, leaving no static
/// state behind. There is one at a time.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs frames on the real clock until the app quits.
    void Run();

    /// Runs one frame that comes this long after the previous one.
    void RunFrame(double seconds);

private:
    RuntimeOptions options_;
    std::unique_ptr<Window> window_;
};
