#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/app.h"
#include "game/books/reader/book_manager.h"
#include "game/flow/map/map_supervisor.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/rewards/cards/card.h"
#include "game/rewards/cards/reward_ui.h"
#include "platform/audio/audio_output.h"
#include "platform/core/time.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "tests/bench/bare/bare_window.h"
#include "tests/bench/figures.h"
#include "tests/bench/sitting.h"
#include "tests/bench/walk.h"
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

/// The missions of a new child after which the growth's memory is read.
constexpr int growthReadings[]{10, 100, 200, 300};

}  // namespace

void ShowFirstPicture() {
    FirstStart start;
    App& app = start.Launch();
    while (Graphics::drawCalls() == 0) app.runtime().RunFrame(Harness::frameSeconds);
    glFinish();
    std::cout << Graphics::drawCalls() << std::endl;
}

void ShowFirstTouch() {
    // In its window, on the real clock: what a busy machine stretches takes its time, and the
    // splash and the curtain do not wait for it.
    Harness start;
    start.inWindow = true;
    start.StartApp();
    start.Launch();
    if (!start.RunUntil(TakesATouch, 60)) throw Error("Nothing takes a touch after a minute");
    // The picture that shows it has to be on the screen.
    glFinish();
    std::cout << Time::realTime() << std::endl;
}

void MeasureStart() {
    constexpr int rounds = 15;
    Series bare, game, touch, running;
    for (int round = 0; round < rounds; ++round) {
        bare.Add(Ask("tumo-bare-window").milliseconds);
        game.Add(Ask("tumo-bench", {"--first-picture"}).milliseconds);
        const Answer touched = Ask("tumo-bench", {"--first-touch"});
        touch.Add(touched.milliseconds);
        running.Add(touched.value);
    }
    Report("first_picture_ratio", game.Median() / bare.Median(),
           fmt::format("{:.0f} ms over {:.0f} ms", game.Median(), bare.Median()));
    // In seconds, not a ratio: most of it is the splash and the curtain, which take their time.
    Report("first_touch_ratio", (touch.Median() - bare.Median()) / 1000,
           fmt::format("{:.0f} ms less {:.0f} ms, of which the app ran {:.2f} s from its first "
                       "frame, in its window on the real clock",
                       touch.Median(), bare.Median(), running.Median()));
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

void PrintPeakIn(const std::string& level) {
    Walk walk;
    walk.ReachMap();
    walk.EnterByPipe(level);
    // The level is won, its word put together in the book, where the child's first star brings
    // its card in over the book, and the book left for the map.
    Robot robot(walk);
    if (!robot.PlayMissions(1)) throw Error("The robot is stuck. " + robot.Describe());
    bool sawBook = false;
    std::string card;
    const auto backFromBook = [&] {
        sawBook |= static_cast<bool>(BookManager_2::instance());
        if (const auto& shown = RewardUI::instance; card.empty() && BookManager_2::instance() &&
                                                    shown &&
                                                    shown->animation->isActiveAndEnabled()) {
            std::vector<std::string> words;
            for (const auto& word : shown->animation->card->words)
                words.push_back(word->text->text());
            card = Strings::Join(words, " ");
        }
        return sawBook && Scenes::active()->name == "MapScene" && TransitionManager::instance &&
               !TransitionManager::instance->IsActive();
    };
    if (!robot.PlayUntil(backFromBook, 600))
        throw Error("The robot never came back to the map from the book. " + robot.Describe());
    // What the peak is taken for: a walk that meets no card measures less than a child meets.
    if (card.empty()) throw Error("No reward card came in the book, where the first star's is due");
    walk.RunFor(5);
    std::cout << PeakResidentMegabytes() << std::endl;
    fmt::print(stderr, "    the card \"{}\" came in over the book\n", card);
}

void MeasureMemory(const std::string& level) {
    constexpr int rounds = 3;
    Series bare, bareMost, most, peak;
    for (int round = 0; round < rounds; ++round) {
        const Answer window = Ask("tumo-bare-window");
        bare.Add(window.value);
        bareMost.Add(window.next);
        most.Add(Ask("tumo-bench", {"--memory-in", level}).value);
        peak.Add(Ask("tumo-bench", {"--peak-in", level}).value);
    }
    Report("memory_over_bare_mb", most.Median() - bare.Median(),
           fmt::format("{:.0f} MB less {:.0f} MB in {}; medians of {} runs", most.Median(),
                       bare.Median(), level, rounds));
    Report("memory_peak_over_bare_mb", peak.Median() - bareMost.Median(),
           fmt::format("{:.0f} MB less {:.0f} MB, the kernel's peaks of a start in the window "
                       "through the splash to the map, into {} by its pipe, won, and on to the "
                       "book, where a card came in, and back to the map; medians of {} runs, "
                       "whose peaks were {:.1f} MB",
                       peak.Median(), bareMost.Median(), level, rounds,
                       fmt::join(peak.values(), ", ")));
}

void PrintGrowth() {
    constexpr int framesPerLook = 60;
    constexpr int looksPerReading = 5;
    const BareWindow window;
    Sitting sitting(0);
    AudioOutput::UseLoopback();
    Series looks;
    bool reading = false;
    sitting.Every(framesPerLook, [&] {
        DrawWithoutPixels();
        if (reading) looks.Add(ResidentMegabytes());
        // These would grow, and are not the game's.
        sitting.ForgetLog();
        sitting.frames = {};
    });
    sitting.EnterMap();

    // Every reading is taken on the map, so that they do not compare one level with another: once
    // the robot has found its way back there, the map is opened afresh, for the map that a won
    // level shows within its own scene still holds that scene, and the way there may have led
    // through the book. A reading is the middle of a few looks, as a page of art may be on its way
    // in or out at any one. A mission that the robot cannot finish, or after which it does not
    // find its way back to the map, is given up, and counts: what it played still stays.
    Robot robot(sitting);
    int played = 0;
    const auto giveUp = [&](std::string_view what) {
        fmt::print(stderr, "    mission {} is given up: the robot is stuck {}. {}\n", played, what,
                   robot.Describe());
        sitting.EnterMap();
    };
    const auto memoryAfter = [&](int missions) {
        for (; played < missions;) {
            ++played;
            if (!robot.PlayMissions(1)) giveUp("in it");
        }
        if (!robot.PlayUntil(MapSupervisor::isMapReady, 600)) {
            giveUp("on its way back to the map");
        } else {
            sitting.EnterMap();
        }
        looks = {};
        reading = true;
        sitting.RunFor(looksPerReading * framesPerLook * Harness::frameSeconds);
        reading = false;
        return looks.Median();
    };
    for (const int missions : growthReadings) std::cout << memoryAfter(missions) << " ";
    std::cout << std::endl;
}

void MeasureGrowth() {
    const Answer read = Ask("tumo-bench", {"--growth"});
    if (read.more.size() + 2 != std::size(growthReadings))
        throw Error("tumo-bench --growth failed");
    const double early = read.value, hundred = read.next, last = read.more.back();
    Report(
        "growth_mb", hundred - early,
        fmt::format("{:.1f} MB after mission 100 less {:.1f} MB after mission 10", hundred, early));
    Report("growth_late_mb", last - hundred,
           fmt::format("{:.1f} MB after mission 300 less {:.1f} MB after mission 100, with "
                       "{:.1f} MB after mission 200",
                       last, hundred, read.more.front()));
}
