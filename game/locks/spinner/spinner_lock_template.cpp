/*
 * Assembles the lock's screen out of pictures, anchors and behaviours, and connects those that
 * need each other. The body carries the wheels, eyes, keyhole and coins, while the keys have an
 * area of their own beside it. Wheels, keys and speech bubbles are only handed over as templates
 * here, for their owners to make copies as the puzzle needs them.
 */
#include "game/locks/spinner/spinner_lock_template.h"

#include "game/locks/parts/eye_follow.h"
#include "game/locks/parts/lock_pictures.h"
#include "game/locks/parts/touch_ui_compatibility_setter.h"
#include "game/locks/spinner/key.h"
#include "game/locks/spinner/key_hole.h"
#include "game/locks/spinner/key_manager.h"
#include "game/locks/spinner/slots.h"
#include "game/locks/spinner/staging.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/graphics/mask.h"

namespace Tamrion::SpinnerLock {
namespace {

// The window masks the strip, so that only the letter near the middle shows. The two letters sit
// one pixelHeight above and below the holder's middle, which must agree with the travel in
// SlotWheel::SetActiveTime: moved up by 66 it shows the lower letter, moved down by 66 the upper
// one. Both are raised by the same 5 units, so they still arrive at the same height.
void BuildWheel(Ref<SceneObject> root) {
    SetPlace(root, Place::Center({118, 150}));
    AddLockPicture(root, "Drum", "locks/pieces/wheel");
    const auto window = AddRect(root, "Window");
    window->sceneObject()->Add<Mask>();
    const auto wheel = root->Add<SlotWheel>();
    wheel->holder = AddRect(window, "Holder", Place::Center({}));
    const auto addLetter = [&](std::string name, float y) {
        return AddLabel(wheel->holder, std::move(name), Place::Center({118, 150}, {0, y + 5}),
                        {.size = 118, .bold = true, .wrap = false, .shrinks = false});
    };
    wheel->incoming = addLetter("Incoming", SlotWheel::pixelHeight);
    wheel->outgoing = addLetter("Outgoing", -SlotWheel::pixelHeight);
    wheel->audioSource = root->Add<AudioSource>(AudioClip::Load("Sounds/UI_Locks_WheelTick"));
}

void BuildSpeechBubble(Ref<SceneObject> root) {
    AddLockPicture(root, "Bubble", "locks/pieces/bubble");
    root->Add<SpeechBubble>();
}

void BuildKey(Ref<SceneObject> root) {
    // The pivot lies 155 units from the left edge, 40 to the right of the middle at 115.
    SetPlace(root, Place::Center({230, 150}, {-40, 0}).Pivoted({155 / 230.f, 0.5f}));
    root->Add<HitArea>();
    const auto key = root->Add<Key>();
    key->image = AddLockPicture(root, "Picture", "locks/keys/key", {40, 0});
    key->speechBubbleAnchor = AddLockPoint(root, "Bubble Anchor", {-44, 20});
    key->keyTip = AddLockPoint(root, "Tip", {-85, 0});
    key->speechBubble = Template("Speech Bubble", BuildSpeechBubble);
}

Ref<KeyHole> AddKeyHole(const Ref<SceneObject>& body) {
    // Wide enough for the key to fit whether the child aims its tip or the finger.
    const auto object = AddRect(body, "Keyhole", Place::Center({320, 190}, {240, -150}));
    AddLockPicture(object, "Plate", "locks/pieces/keyhole");
    const auto keyHole = object->sceneObject()->Add<KeyHole>();
    keyHole->slottedGraphic =
        AddLockPicture(object, "Slotted Key", "locks/keys/inserted", {25, 0}, 2.2f);
    // Hidden from the start, as no key is in the hole yet.
    keyHole->slottedGraphic->SetEnabled(false);
    keyHole->speechBubbleAnchor = AddLockPoint(object, "Bubble Anchor", {130, 56});
    return keyHole;
}

void Build(const Ref<SceneObject>& root) {
    SetPlace(root, Place::Fill());
    root->Add<TouchUICompatibilitySetter>();
    root->Add<Hider>();
    AddLockBackdrop(root);

    const auto body = AddLockPoint(root, "Lock", {-130, -96});
    // LockAnim takes the position given here as the place where the lock comes to rest. Whatever
    // hangs from the body drops in with it.
    body->Add<LockAnim>();
    AddLockBolt(body, 0, 212)->Add<Bolt>();
    AddLockPicture(body, "Body", "locks/bodies/spinner");
    AddLockPicture(body, "Mouth", "verozeros/face/smile", {0, -148}, 2.2f);
    // Reward copies the first child of this object, so the coin must stay its first child. The
    // copies are stacked 70 units apart.
    const auto coins = AddLockPoint(body, "Reward", {-425, -170});
    AddImage(coins, "Coin", Place::Center({84, 84}),
             {.sprite = "hud/counters/coin", .pickable = false});
    coins->Add<Reward>()->spacing = {0, 70};

    // The width of 600 is the room that Slots has for its row: five wheels of 118 fit at full
    // size, and from six on the row is shrunk.
    const auto wheels = AddRect(body, "Wheels", Place::Center({600, 150}, {0, 4}))->sceneObject();
    wheels->Add<Slots>()->wheelTemplate = Template("Wheel", BuildWheel);

    const auto keys = AddRect(root, "Keys", Place::Center({200, 520}, {540, -50}))->sceneObject();
    const auto manager = keys->Add<KeyManager>();
    manager->keyTemplate = Template("Key", BuildKey);
    // The keyhole belongs to the body and so moves with it, unlike the keys' area, which hangs
    // from the root.
    manager->keyHole = AddKeyHole(body);

    // Each pupil needs both behaviours, because EyeFocus steers the EyeFollow that it finds on its
    // own object.
    for (const float x : {-78.f, 78.f}) {
        const auto pupil = AddLockEye(body, {x, 154}, 1.7f);
        pupil->Add<EyeFollow>()->radius = 15;
        const auto focus = pupil->Add<EyeFocus>();
        focus->combinationFocusPoint = wheels;
        focus->keysFocusPoint = keys;
    }
}

}  // namespace
}  // namespace Tamrion::SpinnerLock

void BuildSpinnerLock(Ref<SceneObject> root) {
    Tamrion::SpinnerLock::Build(root);
}
