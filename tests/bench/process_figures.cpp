#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "app/app.h"
#include "game/foundation/scenes/transition_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/button.h"
#include "tests/bench/bare/bare_window.h"
#include "tests/bench/figures.h"
#include "tests/bench/sitting.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/target.h"

namespace {

/// A first start: no child, no settings.
class FirstStart {
public:
    FirstStart() {
        commandLine_.runtime.dataDir = folder_.path() / "data";
        commandLine_.configFile = folder_.path() / "settings.json";
        std::ofstream(commandLine_.configFile) << "{}";
    }

    App& Launch() {
        app_.emplace(commandLine_);
        app_->Launch();
        return *app_;
    }

private:
    TemporaryFolder folder_;
    CommandLine commandLine_;
    std::optional<App> app_;
};

/// Whether a child's tap could work something: the curtain is open, and a button that is shown
/// and can be pressed lies under no other.
bool TakesATouch() {
    if (TransitionManager::instance && TransitionManager::instance->IsActive()) return false;
    return std::ranges::any_of(SceneObject::FindAll<Button>(), [](const Ref<Button>& button) {
        return button->interactable() && button->sceneObject()->activeInHierarchy() &&
               Target(button).IsReachable();
    });
}

}  // namespace

void ShowFirstPicture() {
    FirstStart start;
    App& app = start.Launch();
    while (Graphics::drawCalls() == 0) app.runtime().RunFrame(Harness::frameSeconds);
    glFinish();
    std::cout << Graphics::drawCalls() << std::endl;
}

void ShowFirstTouch() {
    constexpr int mostFrames = 60 * 60;
    FirstStart start;
    App& app = start.Launch();
    // Frames keep the pace of a screen's, so that what moves takes the time that it takes there.
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Harness::frameSeconds));
    auto next = Clock::now();
    int frames = 0;
    for (; !TakesATouch(); ++frames) {
        if (frames == mostFrames) throw Error("Nothing takes a touch after a minute");
        app.runtime().RunFrame(Harness::frameSeconds);
        std::this_thread::sleep_until(next += frame);
    }
    // The picture that shows it has to be on the screen.
    Graphics::DrawToWindow();
    glFinish();
    std::cout << frames << std::endl;
}

void MeasureStart() {
    constexpr int rounds = 15;
    Series bare, game, touch, touchFrames;
    for (int round = 0; round < rounds; ++round) {
        bare.Add(Ask("tumo-bare-window").milliseconds);
        game.Add(Ask("tumo-bench", {"--first-picture"}).milliseconds);
        const Answer touched = Ask("tumo-bench", {"--first-touch"});
        touch.Add(touched.milliseconds);
        touchFrames.Add(touched.value);
    }
    Report("first_picture_ratio", game.Median() / bare.Median(),
           fmt::format("{:.0f} ms over {:.0f} ms", game.Median(), bare.Median()));
    Report("first_touch_ratio", touch.Median() / bare.Median(),
           fmt::format("{:.0f} ms over {:.0f} ms, {:.0f} frames at 60 a second", touch.Median(),
                       bare.Median(), touchFrames.Median()));
}

void PrintMemoryIn(const std::string& level) {
    constexpr int framesPerLook = 30;
    BareWindow window;
    Sitting sitting;
    AudioOutput::UseLoopback();
    double most = 0;
    sitting.Every(framesPerLook, [&] {
        Graphics::DrawToWindow();
        window.Show();
        AudioOutput::Render(framesPerLook * Harness::frameSeconds);
        most = std::max(most, ResidentMegabytes());
    });

    sitting.EnterFromMap(level);
    most = 0;
    sitting.WinLevel();
    Robot robot(sitting);
    if (!robot.PlayUntil([] { return Scenes::active()->name == "MapScene"; }, 600))
        throw Error("The robot never came back to the map. " + robot.Describe());
    sitting.RunFor(5);
    std::cout << most << " " << PeakResidentMegabytes() << std::endl;
}

void MeasureMemory(const std::string& level) {
    constexpr int rounds = 3;
    Series bare, bareMost, most, peak;
    for (int round = 0; round < rounds; ++round) {
        const Answer window = Ask("tumo-bare-window");
        bare.Add(window.value);
        bareMost.Add(window.next);
        const Answer game = Ask("tumo-bench", {"--memory-in", level});
        most.Add(game.value);
        peak.Add(game.next);
    }
    Report("memory_over_bare_mb", most.Median() - bare.Median(),
           fmt::format("{:.0f} MB less {:.0f} MB in {}; medians of {} runs", most.Median(),
                       bare.Median(), level, rounds));
    Report("memory_peak_over_bare_mb", peak.Median() - bareMost.Median(),
           fmt::format("{:.0f} MB less {:.0f} MB, the kernel's peaks of a run that enters {} from "
                       "the map, wins it and comes back; medians of {} runs",
                       peak.Median(), bareMost.Median(), level, rounds));
}

void PrintGrowth() {
    constexpr int framesPerLook = 60;
    const BareWindow window;
    Sitting sitting(0);
    AudioOutput::UseLoopback();
    sitting.Every(framesPerLook, [&] {
        DrawWithoutPixels();
        // These would grow, and are not the game's.
        sitting.ForgetLog();
        sitting.frames = {};
    });
    sitting.EnterMap();

    // Both readings are taken on the map, so that they do not compare one level with another. A
    // mission that the robot cannot finish is given up, and counts: what it played still stays.
    Robot robot(sitting);
    int played = 0;
    const auto memoryAfter = [&](int missions) {
        for (; played < missions; ++played) {
            if (robot.PlayMissions(1)) continue;
            fmt::print(stderr, "    mission {} is given up: the robot is stuck. {}\n", played + 1,
                       robot.Describe());
            sitting.EnterMap();
        }
        if (!robot.PlayUntil([] { return Scenes::active()->name == "MapScene"; }, 600))
            throw Error("The robot is stuck. " + robot.Describe());
        sitting.RunFor(5);
        return ResidentMegabytes();
    };
    const double early = memoryAfter(10);
    std::cout << memoryAfter(100) - early << std::endl;
}

void MeasureGrowth() {
    Report("growth_mb", Ask("tumo-bench", {"--growth"}).value, "from mission 10 to mission 100");
}
