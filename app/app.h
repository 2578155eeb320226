#pragma once

#include "app/command_line.h"
#include "platform/runtime/runtime.h"

/// The whole program for one run: the runtime, with every feature's scenes, templates and assets
/// added to it and the layers plugged together. The game and the test harness both start here.
class App {
public:
    explicit App(const CommandLine& commandLine);

    /// Asks for the first scene.
    void Launch();

    Runtime& runtime() { return runtime_; }

private:
    Runtime runtime_;
};
