#include <algorithm>
#include <cstring>
#include <tuple>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "game/flow/levels/level_catalogue.h"
#include "game/foundation/layers.h"
#include "game/level/words/word.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/scene/resources.h"
#include "tests/bench/bare/bare_window.h"
#include "tests/bench/figures.h"
#include "tests/bench/references.h"
#include "tests/bench/sitting.h"

namespace {

/// A renderer in software is timed by the work of its threads, a graphics card by the wall clock.
clockid_t DrawingClock() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::strstr(renderer, "llvmpipe") ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC;
}

/// Lets them go all over the level, wherever there is air: neither in the ground nor in a letter
/// let go before, where no child could put one. Letters made inside each other fly apart, and
/// would be timed doing what the game never does.
std::vector<Ref<Word>> ScatterLetters(int count) {
    std::vector<Ref<Word>> letters;
    const auto [left, right, bottom, top] = CameraController::current()->limits;
    RandomGenerator random(1);
    for (int placed = 0, tries = 0; placed < count; ++tries) {
        if (tries > 1000 * count) throw Error("The level has no room for so many letters");
        const Vec2 place(random.Range(*left, *right), random.Range(*bottom, *top));
        if (Physics::Overlap(QueryShape::Box(place, Vec2(0.5f)),
                             LayerMask::Of(Layers::GROUND_LAYER, Layers::WORD)))
            continue;
        const auto letter =
            Resources::LoadTemplate(Word::templatePath).Instantiate({place, 0}, 0)->Get<Word>();
        letter->SetText(std::string(1, "aeiou"[placed++ % 5]));
        letter->RegisterWord();
        letters.push_back(letter);
    }
    return letters;
}

/// The mean frame, while they fall, pile up and come to rest.
double FrameWithLetters(const std::string& level, int count) {
    constexpr double seconds = 8;
    Sitting sitting;
    sitting.EnterLevel(level);
    ScatterLetters(count);
    sitting.RunFor(seconds);
    return sitting.frames.Mean();
}

/// Frames once they lie still, and the game has nothing else to do: after they have all fallen
/// asleep, or have had long enough.
struct RestingFrames {
    double mean = 0;
    /// The reference step, timed between the same frames, and so in the same state of the machine.
    double step = 0;
    double settlingSeconds = 0;
    /// Of the letters, those still awake when the frames were timed: the wind, say, blows them
    /// about for ever.
    std::size_t awake = 0;
};

RestingFrames FrameWithRestingLetters(const std::string& level, int count) {
    constexpr double leastSettling = 20, mostSettling = 40, seconds = 4;
    constexpr int framesPerStep = 10;
    ReferenceBoxes boxes;
    for (int i = 0; i < 50; ++i) boxes.Step();  // Their stacks have found their contacts.
    Sitting sitting;
    sitting.EnterLevel(level);
    const auto letters = ScatterLetters(count);
    sitting.RunFor(leastSettling);
    const auto awake = [&] {
        return std::ranges::count_if(letters, [](const Ref<Word>& letter) {
            return letter && letter->isActiveAndEnabled() && !letter->rigidbody2D()->isSleeping();
        });
    };
    const double start = Time::time();
    std::ignore = sitting.RunUntil([&] { return awake() == 0; }, mostSettling - leastSettling);
    const double settled = leastSettling + Time::time() - start;

    Series steps;
    sitting.Every(framesPerStep,
                  [&] { steps.Add(MillisecondsFor(threadClock, [&] { boxes.Step(); })); });
    sitting.frames = {};
    sitting.RunFor(seconds);
    return {sitting.frames.Mean(), steps.Median(), settled, static_cast<std::size_t>(awake())};
}

}  // namespace

Busiest SurveyLevels() {
    constexpr int framesPerLook = 10;
    const BareWindow window;
    const clockid_t drawingClock = DrawingClock();
    Sitting sitting;
    std::string place;
    std::pair<int, std::string> mostCalls;
    Series drawing;
    double memoryBefore = 0, memoryMost = 0;
    sitting.Every(framesPerLook, [&] {
        drawing.Add(MillisecondsFor(drawingClock, DrawWithoutPixels));
        mostCalls = std::max(mostCalls, {Graphics::drawCalls(), place});
        memoryMost = std::max(memoryMost, ResidentMegabytes());
    });

    place = "the map";
    sitting.EnterMap();
    std::pair<double, std::string> draw, memory;
    std::vector<std::pair<double, std::string>> updates;
    std::vector<std::string> unwon;
    for (const auto& level : LevelCatalogue::levels()) {
        place = level->sceneName;
        memoryBefore = memoryMost = ResidentMegabytes();
        drawing = {};
        sitting.EnterLevel(place);
        // A level that the robot cannot win is a fault of its own; its frames still count here.
        try {
            sitting.WinLevel();
        } catch (const Error& error) {
            fmt::print(stderr, "    {}\n", error.what());
            unwon.push_back(place);
        }
        updates.emplace_back(sitting.frames.Median(), place);
        draw = std::max(draw, {drawing.Median(), place});
        memory = std::max(memory, {memoryMost - memoryBefore, place});
    }
    std::ranges::sort(updates, std::greater());
    const auto& update = updates.front();
    Report("draw_calls", mostCalls.first,
           fmt::format("in {}; the busiest levels are {} by its median frame ({:.3f} ms), {} by "
                       "its median drawing ({:.2f} ms) and {} by the resident memory that it "
                       "adds ({:.1f} MB){}",
                       mostCalls.second, update.second, update.first, draw.second, draw.first,
                       memory.second, memory.first,
                       unwon.empty() ? "" : fmt::format("; not won: {}", fmt::join(unwon, ", "))));
    Busiest busiest{update.second, draw.second, memory.second, {}};
    for (const auto& [median, level] : updates) busiest.byUpdate.push_back(level);
    return busiest;
}

namespace {

/// The median of a few runs, each of which gives a frame and the reference step that it is over.
template <class Run>
std::pair<double, double> MedianOfRuns(Run run) {
    constexpr int rounds = 3;
    std::vector<std::pair<double, double>> runs;
    for (int round = 0; round < rounds; ++round) runs.push_back(run());
    std::ranges::sort(runs, {}, [](const auto& r) { return r.first / r.second; });
    return runs[rounds / 2];
}

}  // namespace

void MeasureUpdates(const std::string& level) {
    constexpr int framesPerStep = 4;
    std::vector<std::pair<double, double>> medians, tails;
    for (int round = 0; round < 3; ++round) {
        ReferenceBoxes boxes;
        Series steps;
        Sitting sitting;
        sitting.EnterLevel(level);
        sitting.Every(framesPerStep,
                      [&] { steps.Add(MillisecondsFor(threadClock, [&] { boxes.Step(); })); });
        sitting.WinLevel();
        medians.emplace_back(sitting.frames.Median(), steps.Median());
        tails.emplace_back(sitting.frames.Percentile(0.99), steps.Median());
    }
    const auto report = [&](std::string_view name, std::vector<std::pair<double, double>> runs) {
        std::ranges::sort(runs, {}, [](const auto& r) { return r.first / r.second; });
        const auto [frame, step] = runs[runs.size() / 2];
        Report(name, frame / step,
               fmt::format("{:.3f} ms over {:.3f} ms in {}; the middle of {} runs", frame, step,
                           level, runs.size()));
    };
    report("update_ratio", medians);
    report("update_p99_ratio", tails);
}

void MeasureDrawing(const std::string& level) {
    constexpr int framesPerLook = 30;
    BareWindow window;
    const ReferenceQuad quad;
    const auto time = [clock = DrawingClock()](const std::function<void()>& draw) {
        return MillisecondsFor(clock, [&] {
            draw();
            glFinish();
        });
    };

    const auto [picture, reference] = MedianOfRuns([&] {
        Series pictures, quads;
        Sitting sitting;
        sitting.EnterLevel(level);
        sitting.Every(framesPerLook, [&] {
            pictures.Add(time(Graphics::DrawToWindow));
            quads.Add(time([&] { quad.Draw(); }));
            window.Show();
        });
        sitting.WinLevel();
        return std::pair(pictures.Median(), quads.Median());
    });
    Report("draw_ratio", picture / reference,
           fmt::format("{:.2f} ms over {:.2f} ms in {}; the middle of 3 runs", picture, reference,
                       level));
}

void MeasureLetters(const std::vector<std::string>& levels) {
    const std::string& level = levels.front();
    const auto [many, few] = MedianOfRuns(
        [&] { return std::pair(FrameWithLetters(level, 1000), FrameWithLetters(level, 100)); });
    Report("letters_scaling", many / few,
           fmt::format("{:.3f} ms over {:.3f} ms in {}; the middle of 3 runs", many, few, level));

    // Letters that never come to rest give no figure of letters at rest: the next busiest level
    // is tried.
    constexpr int count = 500;
    std::vector<std::string> restless;
    for (const std::string& each : levels) {
        RestingFrames first = FrameWithRestingLetters(each, count);
        if (first.awake > 0 && &each != &levels.back()) {
            restless.push_back(fmt::format("{} ({} of {} awake after {:.0f} s)", each, first.awake,
                                           count, first.settlingSeconds));
            continue;
        }
        std::vector<double> settlings{first.settlingSeconds};
        std::size_t awake = first.awake;
        const auto [resting, step] = MedianOfRuns([&, round = 0]() mutable {
            const RestingFrames rest = round++ == 0 ? first : FrameWithRestingLetters(each, count);
            settlings.push_back(rest.settlingSeconds);
            awake = std::max(awake, rest.awake);
            return std::pair(rest.mean, rest.step);
        });
        Report("letters_rest_ratio", resting / step,
               fmt::format(
                   "{:.3f} ms over {:.3f} ms in {}, after at most {:.0f} s of settling, "
                   "the boxes stepped after every tenth frame; the middle of 3 runs{}{}",
                   resting, step, each, *std::ranges::max_element(settlings),
                   awake > 0 ? fmt::format("; {} of {} letters still awake", awake, count) : "",
                   restless.empty() ? ""
                                    : fmt::format("; not all at rest in the busier {}",
                                                  fmt::join(restless, ", "))));
        return;
    }
}
