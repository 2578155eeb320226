#pragma once

#include <string>

#include "platform/scene/behaviour.h"

struct LogEntry;

/// Covers the screen with the tail of everything that is logged.
class TinyConsole final : public Behaviour {
public:
    static constexpr int maxCharacters = 16'000;

    const std::string& errors() const { return errors_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleLog(const LogEntry& entry);

    std::string errors_;
};
