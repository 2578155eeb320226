#pragma once

#include <string>

// Each of these measures, and reports the figures named above it. docs/testing.md explains them.

/// first_picture_ratio
void MeasureStart();
/// draw_calls. Plays every level, and gives the one whose frames cost most.
std::string SurveyLevels();
/// memory_over_bare_mb
void MeasureMemory(const std::string& level);
/// update_ratio, update_p99_ratio
void MeasureUpdates(const std::string& level);
/// draw_ratio
void MeasureDrawing(const std::string& level);
/// letters_scaling
void MeasureLetters(const std::string& level);
/// growth_mb
void MeasureGrowth();

// What needs a process to itself: tumo-bench starts itself for these, and reads what they print.

void ShowFirstPicture();
void PrintMemoryIn(const std::string& level);
void PrintGrowth();
