#pragma once

#include "app/command_line.h"
#include "app/settings.h"
#include "platform/runtime/runtime.h"

/// The whole program for one run: the runtime, with every feature's scenes, templates and assets
/// added to it and the layers plugged together. The game and the test harness both start here.
class App {
public:
    explicit App(const CommandLine& commandLine);

    /// Asks for the first scene.
    void Launch();

    const Settings& settings() const { return settings_; }
    Runtime& runtime() { return runtime_; }

private:
    const Settings settings_;  // First, so that a bad file is refused before a window opens.
    Runtime runtime_;
};
