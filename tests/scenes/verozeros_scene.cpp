// Every Verozero's picture in every mood, on a canvas.

#include "game/foundation/verozero_data.h"
#include "game/level/goal/ui_straw.h"
#include "game/level/verozero/verozero_picture.h"
#include "platform/core/enum_names.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/test_scene.h"

namespace {

const TestScene verozeros("Verozeros", [] {
    const auto page =
        AddImage(CreateCanvas("Canvas"), "Page", Place::Fill(), {.color = Theme::sand})
            ->sceneObject();
    // The middle of the current picture, measured from the page's centre. Seven keys at steps of
    // 130 run from -450 to 330, and each mood starts a new row 100 lower.
    Vec2 at{0, 300};
    for (const auto mood : EnumValues<VerozeroPicture::Mood>()) {
        at.x = -450;
        for (const char* key : {"o", "i", "a", "e", "u", "y", "$"}) {
            VerozeroPicture::AddToCanvas(page, key, Place::Center({96, 96}, at))->SetMood(mood);
            at.x += 130;
        }
        at.y -= 100;
    }
    // Bound by reference, because the straw is given the addresses of two records, and those of a
    // local copy would end with this lambda. The library must hold at least two.
    const auto& records = VerozeroDataLibrary::data();
    UIStraw::AddTo(page, Place::Right({90, 180}, 60))->ColorStraw({&records[0], &records[1]}, true);
});

}  // namespace
