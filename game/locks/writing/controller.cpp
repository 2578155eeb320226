/*
 * Turns raw touches into messages for the writing lock's components, following one finger that has
 * landed on the character. The character judges each move and may end the touch itself.
 */
#include "game/locks/writing/controller.h"

#include "game/locks/writing/character.h"
#include "platform/input/touches.h"

namespace Tamrion::WritingLock {

void Controller::Initialize(const Bundle& bundle) {
    SafeBroadcast(&IMessageReceiver::OnBundleReceived, bundle);
    SafeBroadcast(&IMessageReceiver::OnInitialize);
    SafeBroadcast(&IMessageReceiver::OnPostInitialize);
    // Subscribed last, so that no touch reaches a component before it has its bundle and is
    // initialized.
    Touches::onTouchStart.Subscribe(this, &Controller::OnTouchStart);
    Touches::onTouchDown.Subscribe(this, &Controller::OnTouchDown);
    Touches::onTouchUp.Subscribe(this, &Controller::OnTouchUp);
}

void Controller::OnTouchStart(const Touch& touch) {
    if (touch.pickedUiElement != character->sceneObject() || character->isComplete()) return;
    fingerIndex_ = touch.fingerIndex;
    SafeBroadcast(&IMessageReceiver::OnTouchStart, touch);
}

void Controller::OnTouchDown(const Touch& touch) {
    if (fingerIndex_ != touch.fingerIndex) return;
    character->Follow(touch);
    // That may have ended the touch.
    if (fingerIndex_) SafeBroadcast(&IMessageReceiver::OnTouchDown, touch);
}

void Controller::OnTouchUp(const Touch& touch) {
    // The quickest of taps has no frame in between, and must still make a dot.
    OnTouchDown(touch);
    // Follow may just have ended the touch, at the end of a stroke or off the path. The components
    // have then been told by another message, and get no OnTouchUp.
    if (fingerIndex_ != touch.fingerIndex) return;
    EndTouch();
    SafeBroadcast(&IMessageReceiver::OnTouchUp, touch);
}

}  // namespace Tamrion::WritingLock
