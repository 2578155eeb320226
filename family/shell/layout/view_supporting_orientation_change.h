#pragma once

#include "platform/device/orientation.h"
#include "services/views/view.h"

/// The base of a view that is laid out one way in portrait and another in landscape.
class ViewSupportingOrientationChange : public orvo::ViewSystem::View {
public:
    Routine SetVisibleAnimation(bool visible) override;

protected:
    /// Portrait or LandscapeLeft.
    ScreenOrientation orientation() const { return orientation_; }

    /// When the screen has turned, and before the view is shown.
    virtual void ChangeOrientation() {}

    /// An override calls this first.
    void OnCreate() override;

private:
    void OnResized();

    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};
