#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "game/flow/levels/level_catalogue.h"
#include "game/foundation/layers.h"
#include "game/level/words/word.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/random.h"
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

/// Lets them go all over the level, wherever there is air.
void ScatterLetters(int count) {
    const auto [left, right, bottom, top] = CameraController::current()->limits;
    RandomGenerator random(1);
    for (int placed = 0, tries = 0; placed < count; ++tries) {
        if (tries > 1000 * count) throw Error("The level has no room for so many letters");
        const Vec2 place(random.Range(*left, *right), random.Range(*bottom, *top));
        if (Physics::Overlap(QueryShape::Box(place, Vec2(0.5f)),
                             LayerMask::Of(Layers::GROUND_LAYER)))
            continue;
        const auto letter =
            Resources::LoadTemplate(Word::templatePath).Instantiate({place, 0}, 0)->Get<Word>();
        letter->SetText(std::string(1, "aeiou"[placed++ % 5]));
        letter->RegisterWord();
    }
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

}  // namespace

std::string SurveyLevels() {
    constexpr int framesPerLook = 10;
    const BareWindow window;
    Sitting sitting;
    std::string place;
    std::pair<int, std::string> mostCalls;
    sitting.Every(framesPerLook, [&] {
        DrawWithoutPixels();
        mostCalls = std::max(mostCalls, {Graphics::drawCalls(), place});
    });

    place = "the map";
    sitting.EnterMap();
    std::pair<double, std::string> busiest;
    std::vector<std::string> unwon;
    for (const auto& level : LevelCatalogue::levels()) {
        place = level->sceneName;
        sitting.EnterLevel(place);
        // A level that the robot cannot win is a fault of its own; its frames still count here.
        try {
            sitting.WinLevel();
        } catch (const Error& error) {
            fmt::print(stderr, "    {}\n", error.what());
            unwon.push_back(place);
        }
        busiest = std::max(busiest, {sitting.frames.Median(), place});
    }
    Report("draw_calls", mostCalls.first,
           fmt::format("in {}; the busiest level is {}{}", mostCalls.second, busiest.second,
                       unwon.empty() ? "" : fmt::format("; not won: {}", fmt::join(unwon, ", "))));
    return busiest.second;
}

void MeasureUpdates(const std::string& level) {
    constexpr int framesPerStep = 4;
    ReferenceBoxes boxes;
    Series steps;
    Sitting sitting;
    sitting.EnterLevel(level);
    sitting.Every(framesPerStep,
                  [&] { steps.Add(MillisecondsFor(threadClock, [&] { boxes.Step(); })); });
    sitting.WinLevel();

    const auto report = [&](std::string_view name, double frame) {
        Report(name, frame / steps.Median(),
               fmt::format("{:.3f} ms over {:.3f} ms", frame, steps.Median()));
    };
    report("update_ratio", sitting.frames.Median());
    report("update_p99_ratio", sitting.frames.Percentile(0.99));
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

    Series pictures, quads;
    Sitting sitting;
    sitting.EnterLevel(level);
    sitting.Every(framesPerLook, [&] {
        pictures.Add(time(Graphics::DrawToWindow));
        quads.Add(time([&] { quad.Draw(); }));
        window.Show();
    });
    sitting.WinLevel();
    Report("draw_ratio", pictures.Median() / quads.Median(),
           fmt::format("{:.2f} ms over {:.2f} ms", pictures.Median(), quads.Median()));
}

void MeasureLetters(const std::string& level) {
    constexpr int rounds = 3;
    Series few, many;
    for (int round = 0; round < rounds; ++round) {
        few.Add(FrameWithLetters(level, 50));
        many.Add(FrameWithLetters(level, 500));
    }
    Report("letters_scaling", many.Median() / few.Median(),
           fmt::format("{:.3f} ms over {:.3f} ms", many.Median(), few.Median()));
}
