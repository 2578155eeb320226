// Both spinners: the small one beside a button, which raises the large one for two seconds.

#include "platform/async/delayed_call.h"
#include "platform/scene/resources.h"
#include "platform/ui/widgets/widgets.h"
#include "services/views/spinners/spinner_templates.h"
#include "services/views/spinners/spinner_view.h"
#include "tests/harness/test_scene.h"

namespace {

using namespace Quillnest::Views::Spinners;

void Build() {
    const auto canvas = CreateCanvas("Spinners");
    AddImage(canvas, "Background", Place::Fill(), {.color = Theme::sand});

    const auto corner = AddRect(canvas, "Corner", Place::Top({96, 96}, 40))->sceneObject();
    // The small spinner is shown at once and stays so; the corner is both its parent and the
    // source it is shown for.
    Resources::LoadTemplate(smallSpinnerPath)
        .Instantiate(corner)
        ->Get<SpinnerView>()
        ->SetVisible(true, corner.Get());

    // Made before the button, because the handler below captures it.
    const auto large = Resources::LoadTemplate(largeSpinnerPath).Instantiate()->Get<SpinnerView>();
    large->sceneObject()->name = "Large";
    const auto button = AddTextButton(
        canvas, "Work", Place::Bottom({240, Theme::controlHeight}, 40), {.text = "Work"});
    // The same source goes with the showing and the hiding, so both calls are made on behalf of
    // the button. Each press schedules a hide of its own and does not cancel an earlier one.
    button->onClick.Subscribe(large, [large, source = button.Get()] {
        large->SetVisible(true, source);
        CallAfter(large, 2, [large, source] { large->SetVisible(false, source); });
    });
}

const TestScene scene("Spinners", Build);

}  // namespace
