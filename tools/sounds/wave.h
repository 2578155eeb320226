#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Mono sound while it is being worked on.
class Wave {
public:
    static constexpr int rate = 44100;

    std::vector<float> values;

    /// What SoX's "synth" makes of these arguments.
    static Wave Synthesize(const std::vector<std::string>& arguments);
    /// Runs it through a chain of SoX effects. It comes out at another level.
    void Apply(const std::vector<std::string>& effects);

    float peak() const;
    void Scale(float factor);
    /// Makes the peak 1, unless it is silent.
    void Normalise();
    /// Brings its loudest tenth of a second to this RMS level, or as near as it can without
    /// clipping.
    void SetLevel(float decibels);

    /// Both keep the power steady where one fades out as another fades in.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    /// Dies away like a struck thing, by 40 dB in this time.
    void Decay(float seconds);
    void TrimStart();
    void TrimEnd();

    /// Mixes another wave in, played at that speed.
    void Add(const Wave& other, float atSeconds, float gain, float speed);
    /// Wraps what lies beyond this length round to the start, so that it loops without a seam.
    void Fold(float seconds);
};

float FromDecibels(float decibels);
