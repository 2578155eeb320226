/*
 * Builds a recipe's sound from its layers and encodes it as FLAC. Each layer is made, shaped to a
 * peak of 1 and added to one mix at its offsets; the recipe's own effects then run on the whole. A
 * layer that uses another recipe goes back through Render, and so through the cache. One random
 * generator serves the layers in turn, so adding or moving a draw changes every later one.
 */
#include "tools/sounds/render.h"

#include <cmath>
#include <random>

#include "tools/pipeline/build_files.h"
#include "tools/sounds/instruments.h"
#include "tools/sounds/wave.h"

using Pipeline::SourceError;

namespace {

// Just enough to keep the ends from clicking.
constexpr float softStartSeconds = 0.002f;
constexpr float softEndSeconds = 0.008f;
/// A bed runs on for this long, and fades out over its own beginning.
constexpr float bedOverlapSeconds = 1;
constexpr float scatterSoftestDb = -8;

Wave SourceOf(const Layer& layer, const Recipe& recipe, const Pipeline::Cache& cache) {
    switch (layer.kind) {
        case Layer::Kind::Synth: return Wave::Synthesize(layer.synth);
        case Layer::Kind::Bed: {
            // The length comes first: a 3 second loop asks for 4 seconds, which leaves one to fade
            // over the start.
            std::vector<std::string> synth{std::to_string(recipe.loopSeconds + bedOverlapSeconds)};
            synth.insert(synth.end(), layer.synth.begin(), layer.synth.end());
            return Wave::Synthesize(synth);
        }
        case Layer::Kind::Notes:
        case Layer::Kind::Tune: return {Perform(layer.score).values};
        case Layer::Kind::Use: return {Samples::Decode(Render(*layer.used, cache)).value().values};
    }
    return {};
}

Wave Shape(Wave wave, const Layer& layer) {
    const bool isBed = layer.kind == Layer::Kind::Bed;
    if (layer.decay > 0) wave.Decay(layer.decay);
    if (!isBed) {
        // Fading before the effects lets a reverb ring on past the softened end.
        wave.FadeIn(std::max(layer.attack, softStartSeconds));
        wave.FadeOut(softEndSeconds);
    }
    const std::size_t length = wave.values.size();
    wave.Apply(layer.effects);
    if (isBed) {
        // A reverb makes the wave longer. Cutting it back puts the fade out in the second beyond
        // the loop, which Fold then adds onto the fade in.
        wave.values.resize(length);
        wave.FadeIn(bedOverlapSeconds);
        wave.FadeOut(bedOverlapSeconds);
    }
    if (wave.peak() == 0) throw std::runtime_error("this layer is silent");
    wave.Normalise();
    return wave;
}

void Place(const Wave& wave, const Layer& layer, const Recipe& recipe, std::mt19937& random,
           Wave& mix) {
    // The standard's distributions differ between libraries.
    const auto chance = [&] {
        return static_cast<float>(random()) / static_cast<float>(random.max());
    };
    const auto add = [&](float at, float softerDb) {
        const float semitones = layer.vary * (2 * chance() - 1);
        mix.Add(wave, at, FromDecibels(layer.gainDb + softerDb), std::exp2(semitones / 12));
    };
    for (const float offset : layer.offsets) {
        if (layer.scatter == 0) add(offset, 0);
        for (int i = 0; i < layer.scatter; ++i) {
            // Each time gets its own slot: with a 6 second loop and a scatter of 3, the second
            // falls between 2 and 4 seconds.
            const float at = offset + (i + chance()) * recipe.loopSeconds / layer.scatter;
            add(at, scatterSoftestDb * chance());
        }
    }
}

Wave Mix(const Recipe& recipe, const Pipeline::Cache& cache) {
    // The same text gives the same draws, so a recipe rendered again keeps its timing and tuning.
    std::seed_seq seed(recipe.text.begin(), recipe.text.end());
    std::mt19937 random(seed);
    Wave mix;
    int line = recipe.line;
    try {
        for (const Layer& layer : recipe.layers) {
            line = layer.line;
            Place(Shape(SourceOf(layer, recipe, cache), layer), layer, recipe, random, mix);
        }
        if (!recipe.effects.empty()) line = recipe.effectsLine;
        mix.Apply(recipe.effects);
        if (mix.peak() == 0) throw std::runtime_error("the sound is silent");
    } catch (const SourceError&) {
        throw;
    } catch (const ScoreError& error) {
        // A score error counts lines within the score, which match the file's lines only if the
        // score is the file.
        const bool isOwnFile = recipe.layers[0].kind == Layer::Kind::Tune;
        throw SourceError(recipe.file, isOwnFile ? error.line : line, error.message);
    } catch (const std::runtime_error& error) {
        throw SourceError(recipe.file, line, error.what());
    }
    return mix;
}

}  // namespace

std::string Render(const Recipe& recipe, const Pipeline::Cache& cache) {
    return cache.Get(recipe.text, [&] {
        Wave wave = Mix(recipe, cache);
        if (recipe.loopSeconds > 0) {
            wave.Fold(recipe.loopSeconds);
        } else {
            // The trims come first, or the fades would be spent on silence that is then cut off.
            wave.TrimStart();
            wave.TrimEnd();
            wave.FadeIn(softStartSeconds);
            wave.FadeOut(softEndSeconds);
        }
        wave.SetLevel(recipe.levelDb);
        return Samples{Wave::rate, 1, std::move(wave.values)}.Encode(Samples::Encoding::Flac);
    });
}
