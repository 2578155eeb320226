/*
 * Runs the benchmark program in one of two roles, chosen by the first argument. Given one of the
 * switches that `main` knows, the process does that single job, and for most of them prints
 * numbers for a parent process to read. Otherwise `Measure` runs the groups of measurements asked
 * for, some of which start this same program again with such a switch.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "tests/bench/figures.h"
#include "tests/bench/walk.h"

namespace {

constexpr const char* usage =
    "Usage: tumo-bench [--level NAME] "
    "[start|levels|entry|cold|memory|update|draw|letters|growth]...\n"
    "Measures the groups named, or all. --level takes the place of the busiest levels.\n"
    "       tumo-bench --entry-to NAME [--frame-log]\n"
    "Enters that level by its pipe after a start, in the window, and prints the longest frame\n"
    "that moves by the wall clock and of the main thread, the same from the curtain's opening to\n"
    "its first seconds of play, the kinds of draw made and the pages of art loaded from the\n"
    "opening on, the seconds that the curtain stayed shut and the seconds from the tap until it\n"
    "was open; --frame-log lists every frame on the standard error.";

// `--level NAME` counts only at the front. Anywhere else, or without a name, it is taken for a
// group and refused.
void Measure(std::vector<std::string> groups) {
    std::optional<Busiest> found;
    if (groups.size() >= 2 && groups[0] == "--level") {
        found = Busiest::All(groups[1]);
        groups.erase(groups.begin(), groups.begin() + 2);
    }
    // Fixed before any survey can fill `found`. Were `found` tested later instead, a survey by
    // "levels" would make "entry" and "cold" measure one level rather than all.
    const bool named = found.has_value();
    // Surveys when first needed and keeps the result, so that "memory", "update", "draw" and
    // "letters" share one survey.
    const auto busiest = [&]() -> const Busiest& {
        if (!found) found = SurveyLevels();
        return *found;
    };

    using Group = std::pair<std::string, std::function<void()>>;
    const Group all[]{
        {"start", MeasureStart},
        {"levels", [&] { named ? (void)SurveyLevels() : (void)busiest(); }},
        {"entry", [&] { MeasureEntries(named ? found->update : ""); }},
        {"cold", [&] { MeasureColdEntries(named ? found->update : ""); }},
        {"memory", [&] { MeasureMemory(busiest().memory); }},
        {"update", [&] { MeasureUpdates(busiest().update); }},
        {"draw", [&] { MeasureDrawing(busiest().drawing); }},
        {"letters", [&] { MeasureLetters(busiest().byUpdate); }},
        {"growth", MeasureGrowth},
    };
    // Every name is checked before anything is measured, so a misspelt last group does not cost
    // the time of those before it.
    for (const std::string& name : groups) {
        if (std::ranges::count(all, name, &Group::first) == 0) throw ArgumentError(usage);
    }
    // The table gives the order, and a repeated name runs once: "draw memory draw" measures
    // memory, then drawing.
    for (const auto& [name, measure] : all) {
        if (groups.empty() || std::ranges::count(groups, name) > 0) measure();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string first = arguments.empty() ? "" : arguments[0];
    try {
        if (first == "--first-picture") {
            ShowFirstPicture();
        } else if (first == "--first-touch") {
            ShowFirstTouch();
        } else if (first == "--entry-to") {
            // A missing name makes at() throw, which ends below in a message and exit code 1.
            PrintEntryTo(arguments.at(1), arguments.size() > 2 && arguments[2] == "--frame-log");
        } else if (first == "--memory-in") {
            PrintMemoryIn(arguments.at(1));
        } else if (first == "--peak-in") {
            PrintPeakIn(arguments.at(1));
        } else if (first == "--make-child") {
            Walk::MakeChild(arguments.at(1));
        } else if (first == "--growth") {
            PrintGrowth();
        } else {
            Measure(arguments);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumo-bench: {}\n", error.what());
        return 1;
    }
}
