#pragma once

#include <string>
#include <vector>

// Each of these measures, and reports the figures named above it. docs/testing.md explains them.

/// The level that costs most, for each kind of cost.
struct Busiest {
    std::string update, drawing, memory;
    /// Every level, the busiest to update first.
    std::vector<std::string> byUpdate;

    static Busiest All(const std::string& level) { return {level, level, level, {level}}; }
};

/// first_picture_ratio, first_touch_ratio
void MeasureStart();
/// draw_calls. Plays every level, and gives those whose frames cost most.
Busiest SurveyLevels();
/// entry_ratio, entry_new_machine_ratio, entry_shut_seconds. Enters that level from the map, or
/// every level and then the slowest to enter.
void MeasureEntries(const std::string& level);
/// cold_unready_levels, cold_entry_seconds. Enters that level, or every level, as on a new machine.
void MeasureColdEntries(const std::string& level);
/// memory_over_bare_mb, memory_peak_over_bare_mb
void MeasureMemory(const std::string& level);
/// update_ratio, update_p99_ratio
void MeasureUpdates(const std::string& level);
/// draw_ratio
void MeasureDrawing(const std::string& level);
/// letters_scaling, in the first level; letters_rest_ratio, in the first where they all come to
/// rest, or else the last.
void MeasureLetters(const std::vector<std::string>& levels);
/// growth_mb, growth_late_mb
void MeasureGrowth();

// What needs a process to itself: tumo-bench starts itself for these, and reads what they print.

void ShowFirstPicture();
void ShowFirstTouch();
/// Of entering that level by its pipe after a start, into the first seconds of play: the longest
/// frame that moves and the main thread's, the same from the curtain's opening on, the kinds of
/// draw made and pages of art loaded from the opening on, the seconds that the curtain stayed shut
/// and those from the tap to the open curtain; with a line for each frame to the standard error if
/// asked.
void PrintEntryTo(const std::string& level, bool withLog);
void PrintMemoryIn(const std::string& level);
/// The kernel's peak of a start through the splash to the map, into that level, and on to the book.
void PrintPeakIn(const std::string& level);
/// Resident memory on the map after missions 10, 100, 200 and 300 of a new child.
void PrintGrowth();
