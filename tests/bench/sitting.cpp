/*
 * Runs the app under the harness and adds the time from beforeFrame to afterFrame to a series. The
 * constructor starts the app and the child before it subscribes, so their frames are not timed.
 * The Enter methods bring the app to a level or the map and then empty the series, so that later
 * figures leave out the way there.
 */
#include "tests/bench/sitting.h"

#include <GLES3/gl3.h>

#include "game/flow/levels/level_catalogue.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/event_helper.h"
#include "platform/render/graphics.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"

Sitting::Sitting(int stars, bool inWindow) {
    this->inWindow = inWindow;
    StartApp();
    StartChild(Language::US_English, {.stars = stars});
    // Both handlers must read the same clock, since a frame's time is the difference of the two
    // readings.
    const clockid_t clock = inWindow ? CLOCK_MONOTONIC : threadClock;
    beforeFrame.Subscribe(this, [this, clock] { frameStart_ = MillisecondsOn(clock); });
    afterFrame.Subscribe(this, [this, clock] { frames.Add(MillisecondsOn(clock) - frameStart_); });
}

void Sitting::Every(int frameCount, std::function<void()> action) {
    // The shared pointer lets a const lambda count. With a frameCount of 3 the action runs after
    // frames 3, 6 and 9; it must not be zero.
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

Entering Sitting::EnterFromMap(const std::string& name) {
    EnterMap();
    if (!RunUntil(MapSupervisor::isMapReady)) throw Error("The map is never ready");
    const auto button = SendMapMissionTo(name);

    Object listener;
    bool allAreIn = false;
    // Subscribed before the entering begins, so that the event cannot pass unheard.
    Tamrion::Helpers::EventHelper::onAllVerozerosSpawned.Subscribe(&listener,
                                                                   [&] { allAreIn = true; });
    Entering entering(*this, button, name);
    if (!RunUntil([&] { return allAreIn; })) throw Error("The Verozeros never came in");
    frames = {};
    return entering;
}

void Sitting::WinLevel() {
    Robot robot(*this);
    if (!robot.PlayMissions(1)) throw Error("The robot is stuck. " + robot.Describe());
}

void DrawWithoutPixels() {
    // Vertices are still processed, but primitives are dropped before they become pixels. Left
    // enabled, it would blank every later draw too.
    glEnable(GL_RASTERIZER_DISCARD);
    Graphics::DrawToWindow();
    glDisable(GL_RASTERIZER_DISCARD);
    // As a shown frame does, which lets the driver free what was deleted.
    glFinish();
}
