#pragma once

#include <string>

#include "platform/scene/behaviour.h"

class Image;

/// The mountain troll, who sits on the map with the story book. He sleeps until the first star.
/// After that a tap opens the book, and he grumbles at whatever is not unlocked yet.
class MapTroll final : public Behaviour {
public:
    static inline Ref<MapTroll> instance;

    Ref<Image> img;
    std::string trophyAwardCongratulationsKey = "troll_jippi";

    void OnClick();
    void OpenBook();
    void CloseBook();
    void ChangePose();
    void GiveTrophy(bool celebrate);

private:
    void OnCreate() override;
    void Shake();
    /// Shows the pose, or the trophy if he has it, and picks another pose for the next time.
    void Grumble(std::string_view book, int& nextPose);

    int nextOpenPose_ = 0;
    int nextClosedPose_ = 0;
    bool hasTrophy_ = false;
};

Ref<MapTroll> AddMapTroll(const Ref<SceneObject>& parent, Vec2 position);
