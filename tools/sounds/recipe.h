#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Recipe;

/// One voice of a sound: where it comes from, how it is shaped, and when it is heard.
struct Layer {
    enum class Kind { Synth, Bed, Notes, Tune, Use };

    int line = 0;
    Kind kind = Kind::Synth;
    std::vector<std::string> synth;
    /// A whole ABC file.
    std::string score;
    std::shared_ptr<const Recipe> used;
    std::vector<std::string> effects;

    /// In seconds; 0 leaves it as it is.
    float attack = 0;
    float decay = 0;
    float gainDb = 0;
    std::vector<float> offsets{0};
    /// If not 0: this many times, spread unevenly over the loop.
    int scatter = 0;
    /// Each time is out of tune by up to this many semitones.
    float vary = 0;
};

/// How to make one sound. docs/content.md describes the files that they are written in.
struct Recipe {
    std::string name;
    std::filesystem::path file;
    int line = 0;
    /// All that decides how it sounds.
    std::string text;

    /// False for a part, which only other recipes use.
    bool isClip = true;
    float levelDb = 0;
    /// 0 unless it is a loop.
    float loopSeconds = 0;
    std::vector<Layer> layers;
    std::vector<std::string> effects;
    int effectsLine = 0;

    /// Those of every .sounds and .abc file below the folder. Throws SourceError.
    static std::vector<std::shared_ptr<const Recipe>> ReadAll(const std::filesystem::path& folder);
};
