#include <algorithm>
#include <fstream>
#include <iostream>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "app/app.h"
#include "platform/audio/audio_output.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "tests/bench/bare/bare_window.h"
#include "tests/bench/figures.h"
#include "tests/bench/sitting.h"
#include "tests/harness/robot/robot.h"

void ShowFirstPicture() {
    const TemporaryFolder folder;
    CommandLine commandLine;
    commandLine.runtime.dataDir = folder.path() / "data";
    commandLine.configFile = folder.path() / "settings.json";
    std::ofstream(commandLine.configFile) << "{}";

    App app(commandLine);
    app.Launch();
    while (Graphics::drawCalls() == 0) app.runtime().RunFrame(Harness::frameSeconds);
    glFinish();
    std::cout << Graphics::drawCalls() << std::endl;
}

void MeasureStart() {
    constexpr int rounds = 15;
    Series bare, game;
    for (int round = 0; round < rounds; ++round) {
        bare.Add(Ask("tumo-bare-window").milliseconds);
        game.Add(Ask("tumo-bench", {"--first-picture"}).milliseconds);
    }
    Report("first_picture_ratio", game.Median() / bare.Median(),
           fmt::format("{:.0f} ms over {:.0f} ms", game.Median(), bare.Median()));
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

    sitting.EnterMap();
    sitting.EnterLevel(level);
    most = 0;
    sitting.WinLevel();
    std::cout << most << std::endl;
}

void MeasureMemory(const std::string& level) {
    const double bare = Ask("tumo-bare-window").value;
    const double game = Ask("tumo-bench", {"--memory-in", level}).value;
    Report("memory_over_bare_mb", game - bare, fmt::format("{:.0f} MB less {:.0f} MB", game, bare));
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
