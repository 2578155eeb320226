#pragma once

#include <string>

/// A scene that only tests and tumo-drive know. Declaring one adds it to their scene list:
///
///     const TestScene sample("Sample", BuildSample);
class TestScene {
public:
    /// Theirs start here, above the app's own.
    static constexpr int firstIndex = 1000;

    TestScene(std::string name, void (*build)());

    static void AddAll();
};
