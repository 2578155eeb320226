#pragma once

/// The game's languages. Saves hold the numbers; resource paths and scene names use the names.
enum class Language {
    Norwegian = 0,
    UK_English = 1,
    Swedish = 2,
    US_English = 3,
    LatAm_Spanish = 4,
    Canadian_French = 5,
    German = 6,
    Italian = 7,
    Brazilian_Portuguese = 8,
    French = 9,
};
