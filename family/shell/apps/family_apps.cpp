/*
 * Fills in the one app on offer, and draws its island as a picture that floats up and down without
 * end.
 */
#include "family/shell/apps/family_apps.h"

#include "platform/tween/tween.h"
#include "platform/ui/widgets/elements.h"

namespace {

constexpr const char* tumoId = "com.zevrin.tumo";
constexpr float bobHeight = 10;
constexpr float bobSeconds = 2.2f;

/// Lets its object float up and down.
class Bobbing final : public Behaviour {
    void OnStart() override {
        // Yoyo plays every second pass backwards, so a rise and a fall together take 4.4 seconds
        // and the picture does not jump back to its start.
        Tween::AnchoredMove(Get<UiRect>(), {0, bobHeight}, bobSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    }
};

void BuildTumoIsland(Ref<SceneObject> root) {
    SetPlace(root, Place::Fill());
    // Bobbing sits on the picture and not on the root, so the root keeps the place set above while
    // the picture moves inside it.
    AddImage(root, "Picture", Place::Fill(),
             {.sprite = "family/apps/tumo-island", .preservesAspect = true, .pickable = false})
        ->sceneObject()
        ->Add<Bobbing>();
}

}  // namespace

FamilyApps ShippedFamilyApps() {
    LaunchpadAppItem tumo;
    tumo.iOSBundleId = tumo.androidPackageName = tumoId;
    tumo.learnMoreButtonColor = Theme::teal;
    tumo.logo = "logo/letters/whole";
    tumo.island = {"TumoIsland", BuildTumoIsland};
    tumo.ageSpan = "4-8";
    tumo.appIcon = AppIconLibrary::Get(tumoId);
    tumo.screenshotIds = {"story/pictures/friends", "story/pictures/river", "story/pictures/snow"};
    return {tumo};
}
