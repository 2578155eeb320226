#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

/// Turns what happens in the game into analytics events and user properties. One lasts for the run.
/// Until a child has a profile, only the start of a game and a download are told.
class AnalyticsEventListener final : public Behaviour {
public:
    static inline Ref<AnalyticsEventListener> instance;

    /// In lower-case hexadecimal.
    static std::string ComputeSha256Hash(std::string_view rawData);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { hooks_.reset(); }

    /// Owns the subscriptions, which end with it.
    std::shared_ptr<Object> hooks_;
};
