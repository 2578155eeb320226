#include "platform/runtime/runtime.h"

#include <chrono>

#include <malloc.h>

#include "platform/async/scheduler.h"
#include "platform/async/task.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/input/touches.h"
#include "platform/net/http.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/runtime/application.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "platform/window/window.h"

using detail::LifeCycle;
using detail::Scheduler;

namespace {

/// Blocks of memory from this size up are the system's own, and go back to it when they are freed.
constexpr int ownMappingFrom = 1 << 20;

/// The heaps that threads allocate from. The renderer in software draws on a thread per core, and
/// each thread would otherwise be given a heap of its own, with what it frees kept there. One for
/// all costs no frame time that can be measured: those threads seldom allocate.
constexpr int heapsForThreads = 1;

// Set before main(), so that it holds for every thread, the ones that libraries start included.
[[maybe_unused]] const int heapsLimited = mallopt(M_ARENA_MAX, heapsForThreads);

// One step of the frame. Whatever is new starts first, so that nothing acts before it has started.
template <class Function>
void Step(Function step) {
    LifeCycle::RunStarts();
    Guarded(step);
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) : options_(options) {
    // Art is put together, halved and sent in buffers of many megabytes, and on a renderer in
    // software the textures are such blocks too. Otherwise the allocator would take them from its
    // heap once the first is freed, and keep every gap that they leave there.
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    Folders::Open(options.dataDir);
    Time::SetSimulated(options.headless);
    Device::Start(options.headless, options.launchUrl);
    if (options.seed) Random::SeedRun(*options.seed);
    if (options.now) Calendar::SetNow(*options.now);
    Screen::Resize(options.size.x, options.size.y);
    if (!options.headless)
        window_ = std::make_unique<Window>(options.title, options.size, options.fullscreen);
}

Runtime::~Runtime() {
    Application::Quit();
    LifeCycle::AnnounceQuit();
    Guarded([] { Application::onQuitting.Raise(); });

    Scenes::DestroyEverything();
    Scheduler::DropAll();
    detail::TaskPromiseBase::DropAll();
    Guarded(Preferences::Save);
    window_.reset();
    detail::ResetStatics();
}

void Runtime::Run() {
    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    while (!Application::isQuitting()) {
        const auto now = Clock::now();
        RunFrame(std::chrono::duration<double>(now - previous).count());
        previous = now;
        if (window_) window_->AwaitNextFrame();
    }
}

void Runtime::RunFrame(double seconds) {
    Time::BeginFrame(seconds);

    // The world outside.
    if (window_) Guarded([&] { window_->PollEvents(); });
    Input::BeginFrame();
    Guarded(Http::Poll);
    // What the last frame changed goes to the disk while this one runs.
    Guarded(Preferences::Update);

    Scenes::CarryOutRequests();
    LifeCycle::RunStarts();
    LifeCycle::AdmitToUpdates();

    while (Time::NextStep()) {
        Step(LifeCycle::RunPhysicsSteps);
        Step(Physics::Step);
        Step([] { Scheduler::Run(Wait::Moment::AfterPhysicsStep); });
    }

    // Touches, gestures and UI events.
    Step(Touches::Dispatch);
    Step(Ui::Dispatch);

    Step(LifeCycle::RunUpdates);
    Step([] { Scheduler::Run(Wait::Moment::AfterUpdates); });
    Step(Tween::UpdateAll);

    // Late updates, cameras and layout.
    Step([] { Physics::BeginInterpolation(Time::stepFraction()); });
    Step(LifeCycle::RunLateUpdates);
    Step(Ui::UpdateLayout);

    if (window_) Guarded([&] { window_->Draw(); });

    Physics::EndInterpolation();
    Step([] { Scheduler::Run(Wait::Moment::EndOfFrame); });
    LifeCycle::RunDestruction();
    Guarded(Preferences::EndFrame);
}
