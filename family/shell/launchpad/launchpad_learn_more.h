#pragma once

#include <functional>
#include <string>

#include "family/shell/apps/family_apps.h"
#include "family/shell/layout/layout_aids.h"
#include "platform/async/task.h"
#include "platform/ui/widgets/widgets.h"

/// The pair of buttons of which one shows: play for an app that is installed, else download.
struct LaunchButtons {
    LaunchButtons() = default;
    LaunchButtons(const UiParent& parent, const Place& place);

    void Show(bool installed) const;

    Ref<Button> playButton;
    Ref<Button> downloadButton;
};

/// One picture of an app. It stays hidden until it has arrived.
class LaunchpadScreenshot final : public Behaviour {
public:
    /// Told once its picture is in.
    std::function<void()> onImageLoaded;
    /// A failure is logged. The download ends with the object.
    Task<> Load(std::string id);

private:
    void SetImage(const Sprite& sprite);
};

/// What the drawer tells a parent about an app.
class LaunchpadLearnMore final : public Behaviour {
public:
    static Ref<LaunchpadLearnMore> AddTo(const UiParent& parent);

    Event<> onClose;
    LaunchButtons launchButtons;

    void SetAppInfo(const LaunchpadAppItem& app, bool installed);
    void LazyLoadImages(const LaunchpadAppItem& app);

private:
    void ClearScreenshots();

    /// Settles the drawer's layout after its texts or pictures change.
    Ref<ForceUpdateRectTransforms> forceUpdateRectTransforms_;
    Ref<Image> appIcon_;
    Ref<Label> title_, age_, body_;
    Ref<SceneObject> quote_;
    Ref<Label> quoteBody_, quoteAuthor_;
    Ref<ScrollView> screenshots_;
};
