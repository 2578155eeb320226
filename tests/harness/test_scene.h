#pragma once

#include <string>

/// A scene that only tests and tumo-drive know. Declaring one adds it to their scene list:
///
///     const TestScene sample("Sample", BuildSample);
class TestScene {
public:
    TestScene(std::string name, void (*build)());

    static void AddAll();
};
