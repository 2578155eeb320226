#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/static.h"
#include "platform/scene/behaviour.h"

class Gui;

/// Writes the frame rate and the device over the game in red, and below them whatever lines a
/// developer hands it.
class FPS final : public Behaviour {
public:
    static constexpr int MAX_CHARACTERS_PER_LINE = 100;

    /// Shown after the frame rate.
    static inline Static<std::string> firstLine;
    static inline Static<std::vector<std::string>> logtext;

    /// Long lines are broken between words.
    static void Log(std::string_view text);
    static void clearLog() { logtext->clear(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Print(Gui& gui) const;
    static void logLine(std::string_view text);

    /// Smoothed.
    float deltaTime_ = 0;
};
