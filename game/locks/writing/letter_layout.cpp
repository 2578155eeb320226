/*
 * Turns the bundle's text into the path to trace, as a chain of broadcasts: the label gets its
 * text, is scaled to its rectangle, and the strokes are then laid on the scaled glyphs. The text
 * and the letters are stored when the bundle arrives, so that message has to come before
 * OnInitialize, which starts the chain.
 */
#include "game/locks/writing/letter_layout.h"

#include "platform/camera/camera_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics/label.h"

namespace Tamrion::WritingLock {

void LockGraphicEnabler::OnBundleReceived(const Bundle& bundle) {
    const auto picked = sceneObject()->child(bundle.letters.size() == 1 ? 0 : 1);
    for (const auto& plate : sceneObject()->children()) plate->SetActive(plate == picked);
    drawingRegion->SetSize(picked->children().back()->Get<UiRect>()->size());
}

void LetterTextSetter::OnInitialize() {
    Get<Label>()->SetText(text_);
    controller()->SafeBroadcast(&IMessageReceiver::OnTextSet);
}

void LetterScaler::OnTextSet() {
    const auto follower = CameraController::current();
    const Ref<Camera> camera = follower ? follower->camera() : Camera::main();
    if (camera) {
        controller()->SafeBroadcast(
            &IMessageReceiver::OnOrthoScaleReceived,
            camera->orthographicSize / Constants::REFERENCE_ORTHOGRAPHIC_SIZE);
    }
    // The smaller ratio wins, so the ink fits both ways: a 300 by 200 rectangle around ink of 100
    // by 100 gives 3 and 2, and the scale is 2.
    const Vec2 room = Get<UiRect>()->size() / Get<Label>()->block().inkBounds().size();
    const float scale = std::min(room.x, room.y);
    sceneObject()->SetLocalScale(scale);
    controller()->SafeBroadcast(&IMessageReceiver::OnPostScaling, scale);
}

void PathSpawner::OnPostScaling(float scaleFactor) {
    Path path;
    int stroke = 0;
    for (int letter = 0; letter < std::ssize(letterInfo_); letter++) {
        // Letters and placed characters share one index, so the text needs a character for each
        // letter of the bundle.
        const PlacedCharacter glyph = text->block().characters().at(letter);
        const float scale = glyph.size / WritingLockDataObject::em * scaleFactor;
        for (const BezierCurve& curve : letterInfo_[letter].path) {
            const BezierCurve placed = curve.Placed(glyph.origin * scaleFactor, scale);
            for (const Vec2 point : placed.GetPointsAlongPath(pathPointDistance))
                path.push_back({point, stroke, letter, curve.isDot()});
            stroke++;
        }
    }
    controller()->SafeBroadcast(&IMessageReceiver::OnPathSpawned, path);
}

}  // namespace Tamrion::WritingLock
