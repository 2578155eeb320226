#pragma once

#include "platform/scene/behaviour.h"

/// Looks, whenever the map is entered, for book words that the child can no longer come by, and
/// tells the developers: once for each device.
class MissingWordDetector final : public Behaviour {
public:
    static constexpr const char* pPrefsKey = "HasSubmittedMissingWordsDiagnostics";

    /// In the current profile's book; post-book words do not count.
    static bool IsMissingWords();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMapEntered();

    static void SubmitDianostics();
};
