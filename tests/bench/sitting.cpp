#include "tests/bench/sitting.h"

#include <GLES3/gl3.h>

#include "game/flow/levels/level_catalogue.h"
#include "game/flow/missions/mission_manager.h"
#include "platform/render/graphics.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"

Sitting::Sitting(int stars) {
    StartApp();
    StartChild(Language::US_English, {.stars = stars});
    beforeFrame.Subscribe(this, [this] { frameStart_ = MillisecondsOn(threadClock); });
    afterFrame.Subscribe(this, [this] { frames.Add(MillisecondsOn(threadClock) - frameStart_); });
}

void Sitting::Every(int frameCount, std::function<void()> action) {
    afterFrame.Subscribe(this, [=, frame = std::make_shared<int>()] {
        if (++*frame % frameCount == 0) action();
    });
}

void Sitting::EnterLevel(const std::string& name) {
    const auto level = LevelCatalogue::Find(name);
    const bool isTutorial = level && level->kind == Level::Kind::Tutorial;
    StartLevel(*this, name,
               isTutorial ? MissionWith({"hop"}) : MissionWith({"hop", "flat", "big"}));
    frames = {};
}

void Sitting::EnterMap() {
    MissionManager::SetCurrentMission(nullptr);
    OpenScene("MapScene");
    RunFor(5);
    frames = {};
}

void Sitting::WinLevel() {
    Robot robot(*this);
    if (!robot.PlayMissions(1)) throw Error("The robot is stuck. " + robot.Describe());
}

void DrawWithoutPixels() {
    glEnable(GL_RASTERIZER_DISCARD);
    Graphics::DrawToWindow();
    glDisable(GL_RASTERIZER_DISCARD);
    // As a shown frame does, which lets the driver free what was deleted.
    glFinish();
}
