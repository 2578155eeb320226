/*
 * Times how smoothly and how soon a level opens when it is entered from the map, and reports the
 * figures. PrintEntryTo plays one entry in its own process and prints eight numbers;
 * EntryFigures::Of starts such a process and reads them back by position, so the two must change
 * together. MeasureEntries settles on one level, has it entered several times with the shader
 * cache as it stands and then with an empty one, and divides the frame times by a reference step
 * timed in this process. MeasureColdEntries enters each of its levels once, with an empty cache
 * for each.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/flow/levels/level_catalogue.h"
#include "tests/bench/figures.h"
#include "tests/bench/references.h"
#include "tests/bench/sitting.h"
#include "tests/bench/walk.h"

namespace {

/// What `PrintEntryTo` prints of an entry, in its order.
struct EntryFigures {
    /// The longest frame that moves by the wall clock and of the main thread, and then the longest
    /// from the curtain's opening to the end of the first seconds of play.
    double wall = 0, thread = 0, shownWall = 0, shownThread = 0;
    /// Made by the frames from the curtain's opening on.
    int drawKindsMade = 0, pagesLoaded = 0;
    // Both in seconds, the second counted from the tap; the frame times above are in milliseconds.
    double shutSeconds = 0, openedAfter = 0;

    /// Enters the level after a start, in a process of its own.
    static EntryFigures Of(const std::string& level) {
        // The first two numbers printed arrive in `value` and `next`, and the rest in `more`, so
        // that more[0] is the third and more[5] the eighth.
        const Answer answer = Ask("tumo-bench", {"--entry-to", level});
        const std::vector<double>& more = answer.more;
        // Ask is content with a single number, so a short answer has to be caught here, before the
        // indexing below runs past the end.
        if (more.size() < 6) throw Error("The entry into " + level + " gave too little");
        return {.wall = answer.value,
                .thread = answer.next,
                .shownWall = more[0],
                .shownThread = more[1],
                .drawKindsMade = static_cast<int>(more[2]),
                .pagesLoaded = static_cast<int>(more[3]),
                .shutSeconds = more[4],
                .openedAfter = more[5]};
    }

    // Either count is enough: no kinds of draw but 2 pages gives true.
    bool MadeAnythingInSight() const { return drawKindsMade > 0 || pagesLoaded > 0; }
};

/// The middle of the runs by what `figure` gives.
template <class Figure>
EntryFigures Middle(std::vector<EntryFigures> runs, Figure figure) {
    // `runs` is the caller's list copied, so the same runs can be sorted again by another figure.
    std::ranges::sort(runs, {}, figure);
    // Of 3 runs this is index 1. The whole run is returned, so its other figures come from that
    // same entry and are not medians of their own.
    return runs.at(runs.size() / 2);
}

}  // namespace

void PrintEntryTo(const std::string& level, bool withLog) {
    Walk walk;
    walk.ReachMap();
    const Entering entry = walk.EnterByPipe(level);
    // The log must stay off the standard output, where `Of` expects nothing but numbers.
    if (withLog) fmt::print(stderr, "Entering {} by its pipe:\n{}", level, entry.Log());
    constexpr auto shown = Entering::showingLevel;
    std::cout << entry.Longest(Entering::moving).milliseconds << " "
              << entry.LongestOfThread(Entering::moving) << " " << entry.Longest(shown).milliseconds
              << " " << entry.LongestOfThread(shown) << " " << entry.DrawKindsMade(shown) << " "
              << entry.PagesLoaded(shown) << " " << entry.shutSeconds() << " "
              << entry.openedAfter() << std::endl;
}

// With an empty `level`, every level is first entered in this process, and only the slowest goes
// on to the rounds below; a named level goes straight to them.
void MeasureEntries(const std::string& level) {
    constexpr int rounds = 3;
    ReferenceBoxes boxes;
    Series steps;
    // The steps are spread among the entries, so that their median reflects the machine over the
    // whole measurement. Both ratios divide by it: a frame of 30 ms over a step of 0.5 ms gives
    // 60.
    const auto step = [&] { steps.Add(MillisecondsFor(threadClock, [&] { boxes.Step(); })); };
    std::pair<double, std::string> slowest{0, level};
    if (level.empty()) {
        // In the window, by the wall clock, as the child waits.
        Sitting sitting(40, true);
        for (const auto& each : LevelCatalogue::levels()) {
            const Entering entry = sitting.EnterFromMap(each->sceneName);
            const Entering::Frame& longest = entry.Longest(Entering::moving);
            fmt::print(stderr,
                       "    {}: {:.1f} ms ({:.1f} of the main thread), {:.2f} s after the tap ({}; "
                       "shut for {:.2f} s, open at {:.2f} s)\n",
                       each->sceneName, longest.milliseconds, longest.threadMilliseconds,
                       longest.seconds, Entering::NameOf(longest.phase), entry.shutSeconds(),
                       entry.openedAfter());
            // Pairs compare by the time first, and by the name only when the times are equal.
            slowest = std::max(slowest, {longest.milliseconds, each->sceneName});
            step();
        }
    }
    // A level is entered the first time in a process of its own, from the real start; and then as
    // on a new machine, whose graphics driver has compiled nothing of the game's yet, so that the
    // shut curtain waits for it and what moves should not.
    std::vector<EntryFigures> entries, firstEntries;
    for (int round = 0; round < rounds; ++round) {
        entries.push_back(EntryFigures::Of(slowest.second));
        for (int i = 0; i < 20; ++i) step();
    }
    for (int round = 0; round < rounds; ++round) {
        // Made anew in each round and alive while the child runs. If the rounds shared one folder,
        // the second child would find the shaders that the first had compiled.
        const EmptyShaderCache cache;
        firstEntries.push_back(EntryFigures::Of(slowest.second));
        for (int i = 0; i < 20; ++i) step();
    }
    // Each figure chooses its own middle run, so these three may come from different entries. The
    // opening time reported beside `firstShut` is that of the run with the middle shut time.
    const EntryFigures entry = Middle(entries, &EntryFigures::wall);
    const EntryFigures first = Middle(firstEntries, &EntryFigures::shownWall);
    const EntryFigures firstShut = Middle(firstEntries, &EntryFigures::shutSeconds);
    Report(
        "entry_ratio", entry.wall / steps.Median(),
        fmt::format(
            "{:.1f} ms by the wall clock (the main thread's longest {:.1f} ms) over {:.3f} ms, "
            "of the frames that move, as the curtain closes on the tap on {}'s pipe, opens and "
            "{:g} s of play, after a start through the splash, in the window; the middle of {} "
            "runs{}",
            entry.wall, entry.thread, steps.Median(), slowest.second, Entering::playSeconds, rounds,
            level.empty() ? "; the slowest of all levels to enter, one after another" : ""));
    Report("entry_new_machine_ratio", first.shownWall / steps.Median(),
           fmt::format("{:.1f} ms by the wall clock (the main thread's longest {:.1f} ms) over "
                       "{:.3f} ms, from the curtain's opening on {} to {:g} s of play, entered as "
                       "above in processes that found the graphics driver's shader cache empty; "
                       "the middle of {} runs",
                       first.shownWall, first.shownThread, steps.Median(), slowest.second,
                       Entering::playSeconds, rounds));
    Report("entry_shut_seconds", firstShut.shutSeconds,
           fmt::format("the curtain shut on the way into {} in those runs, open {:.2f} s after the "
                       "tap; with the cache as earlier runs left it, {:.2f} s; the middle of {} "
                       "runs each",
                       slowest.second, firstShut.openedAfter,
                       Middle(entries, &EntryFigures::shutSeconds).shutSeconds, rounds));
}

void MeasureColdEntries(const std::string& level) {
    std::vector<std::string> levels{level}, unready;
    if (level.empty()) {
        levels.clear();
        for (const auto& each : LevelCatalogue::levels()) levels.push_back(each->sceneName);
    }
    // Kept apart, as the level that takes longest from the tap to the opening need not be the one
    // whose curtain stays shut longest.
    std::pair<double, std::string> slowest, longestShut;
    for (const std::string& each : levels) {
        // One for each level, so that no level profits from shaders compiled for the one before
        // it.
        const EmptyShaderCache cache;
        const EntryFigures entry = EntryFigures::Of(each);
        fmt::print(
            stderr,
            "    {}: from the opening {:.1f} ms ({:.1f} of the main thread), {} kinds of "
            "draw made and {} pages loaded; shut for {:.2f} s, open {:.2f} s after the tap\n",
            each, entry.shownWall, entry.shownThread, entry.drawKindsMade, entry.pagesLoaded,
            entry.shutSeconds, entry.openedAfter);
        if (entry.MadeAnythingInSight()) unready.push_back(each);
        slowest = std::max(slowest, {entry.openedAfter, each});
        longestShut = std::max(longestShut, {entry.shutSeconds, each});
    }
    Report("cold_unready_levels", static_cast<double>(unready.size()),
           fmt::format("of {} levels, each entered by its pipe after a start in a process of its "
                       "own that found the graphics driver's shader cache empty, one at a time, "
                       "those in which a frame from the curtain's opening to {:g} s of play made a "
                       "kind of draw or loaded a page of art{}{}",
                       levels.size(), Entering::playSeconds, unready.empty() ? "" : ": ",
                       fmt::join(unready, ", ")));
    Report("cold_entry_seconds", slowest.first,
           fmt::format("from the tap to the open curtain, the longest of those, in {}; the curtain "
                       "stayed shut for {:.2f} s at most, in {}",
                       slowest.second, longestShut.first, longestShut.second));
}
