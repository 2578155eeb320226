#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "family/shell/navigation/screen_data.h"
#include "platform/async/observable.h"
#include "platform/core/error.h"
#include "platform/scene/behaviour.h"
#include "services/views/view.h"

class IAnalytics;
struct SessionData;
class ZevrinFamilyManager;

/// The base of the framework's screens. A screen is launched rather than called: it shows itself,
/// and answers its caller once, with a completion or an error.
class ScreenController : public Behaviour {
public:
    using LaunchData = std::shared_ptr<const ScreenLaunchData>;
    using Completion = std::shared_ptr<const ScreenCompletionDefault>;

    /// Seconds from the launch until the screen is shown.
    float delay = 0;
    /// Both are optional. The spinner shows from the launch to the completion.
    Ref<orvo::ViewSystem::View> screen;
    Ref<orvo::ViewSystem::View> spinnerView;

    /// Each subscription launches the screen, in a later frame.
    Observable<Completion> Launch(Ref<ZevrinFamilyManager> manager, LaunchData data = nullptr);
    /// Hides the screen and answers. An override calls this first.
    virtual void Complete(Completion status = nullptr);
    /// Logs the error and ends the launch with it. The screen stays as it is.
    virtual void Error(std::exception_ptr error);

    /// Launch data or a completion as the kind that it must be. Throws ArgumentError otherwise.
    template <class T, class Base>
    static const T& As(const std::shared_ptr<const Base>& record) {
        if (const T* cast = dynamic_cast<const T*>(record.get())) return *cast;
        throw ArgumentError("Expected a " + NameOf(typeid(T)));
    }

protected:
    /// The screen's own start, once it is shown.
    virtual void OnLaunch(const LaunchData& data) = 0;

    /// Of the latest launch.
    const Ref<ZevrinFamilyManager>& manager() const { return manager_; }
    SessionData& session() const;
    IAnalytics& analytics() const;

private:
    Ref<ZevrinFamilyManager> manager_;
    std::optional<Observer<Completion>> observer_;
};

/// A screen whose code needs its view by its own type.
template <class T>
class ScreenControllerOf : public ScreenController {
public:
    /// Empty if the view is of another type.
    Ref<T> view() const { return screen.template As<T>(); }
};
