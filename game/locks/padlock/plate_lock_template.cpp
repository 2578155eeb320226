/*
 * Assembles a padlock's object tree in code: backdrop, body, bolt, face and key, with templates
 * for the keyholes, the broken key and the sparkles. BuildPlateLock adds the PlateLock component
 * before most parts exist, then stores references to them in its fields as they are made. The key
 * has to be built before the pupils, since each pupil copies the reference to it. Keyholes get
 * only a template and a parent here.
 */
#include "game/locks/padlock/plate_lock_template.h"

#include "game/locks/padlock/plate_lock.h"
#include "game/locks/padlock/plate_lock_key.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/locks/padlock/plate_lock_pieces.h"
#include "game/locks/parts/broken_key.h"
#include "game/locks/parts/lock_pictures.h"
#include "game/locks/parts/lock_speech.h"
#include "game/locks/parts/touch_ui_compatibility_setter.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/graphics/ui_particles.h"

namespace {

// Both the body's resting scale and the end of its opening tween, which have to agree. Positions
// inside the body are multiplied by it, so an eye at x 78 stands 93.6 from the body's middle.
constexpr float lockScale = 1.2f;
constexpr float faceScale = 1.35f;
/// Where the key waits: beside the body, within reach of a hand that holds the device.
constexpr Vec2 keyRest{350, 20};

void BuildKeyhole(Ref<SceneObject> root) {
    SetPlace(root, Place::Center({150, 125}));
    const auto keyhole = root->Add<PlateLockKeyhole>();
    keyhole->background = AddLockPicture(root, "Plate", "locks/pieces/plate");
    keyhole->text = AddLabel(root, "Word", Place::Center({130, 90}, {0, 24}),
                             {.bold = true, .wrap = false, .shrinks = false});
    // This is a copy of the label's style, so the size range has no effect until SetStyle hands it
    // back.
    TextStyle style = keyhole->text->style();
    style.bestFit = {.minSize = 16, .maxSize = 68};
    keyhole->text->SetStyle(style);
    keyhole->hole =
        AddLockPicture(root, "Keyhole", "locks/pieces/hole", {0, -37}, 0.9f)->sceneObject();
}

void BuildBrokenKey(Ref<SceneObject> root) {
    AddLockPicture(root, "leftpart", "locks/keys/stub");
    const auto bow = AddLockPicture(root, "rightpart", "locks/keys/snapped", {44, 0});
    // Only the bow gets a BrokenKey, so it tumbles away while the stub stays where it is.
    root->Add<PlateLockBrokenKey>()->rightPart = bow->sceneObject()->Add<BrokenKey>();
}

void BuildSpawnEffect(Ref<SceneObject> root) {
    // With no loop and no steady rate, the effect is a single burst of 14 stars, after which it
    // removes itself.
    root->Add<UiParticles>(ParticleSettings{.sprite = "foundation/marks/star",
                                            .loop = false,
                                            .rate = 0,
                                            .burst = 14,
                                            .lifetime = {0.4f, 0.7f},
                                            .speed = {180, 320},
                                            .size = {24, 44},
                                            .colors = {Theme::sunny, Color::white},
                                            .drag = 2,
                                            .destroyWhenDone = true})
        ->pickable = false;
}

Ref<PlateLockKey> AddKey(const Ref<SceneObject>& body) {
    const auto inserted = AddLockPicture(body, "Inserted Key", "locks/keys/inserted");
    // The inserted key starts hidden, as the loose one is what the child sees first.
    inserted->SetEnabled(false);
    const auto image = AddLockPicture(body, "PADLOCK_KEY", "locks/keys/key", keyRest, 0.9f);
    // Held by the shaft, so that the key fits whether the child aims its tip or the finger.
    image->uiRect()->SetPivot({0.42f, 0.5f});
    // AddLockPicture turns touches off, so the key has to turn them on again.
    image->pickable = true;
    image->sceneObject()->SetLocalAngle(20);
    const auto key = image->sceneObject()->Add<PlateLockKey>();
    key->img = image;
    key->tip = AddLockPoint(image, "tip");
    key->tip->SetLocalPosition(-50, 0);
    key->unlockedKey = inserted;
    key->brokenKey = Template("Broken Key", BuildBrokenKey);
    key->spawnEffect = Template("Key Sparkles", BuildSpawnEffect);
    return key;
}

// The mouths all hang on one point, so they share a place and can be moved as one.
void AddMouths(PlateLock& padlock, const Ref<SceneObject>& body) {
    padlock.mouth = AddLockPoint(body, "Mouth", {0, 198});
    AddLockPicture(padlock.mouth, "Sleep", "locks/pieces/snore", {}, faceScale);
    AddLockPicture(padlock.mouth, "Smile", "verozeros/face/open", {0, 4}, faceScale);
    AddLockPicture(padlock.mouth, "Frown", "verozeros/face/sad", {}, faceScale);
    AddLockPicture(padlock.mouth, "Neutral", "locks/pieces/calm");
    padlock.talkMouth = AddLockPicture(padlock.mouth, "Speak", "locks/pieces/mouth")
                            ->sceneObject()
                            ->Add<TalkingMouth>();
}

}  // namespace

void BuildPlateLock(Ref<SceneObject> root) {
    SetPlace(root, Place::Fill());
    root->Add<TouchUICompatibilitySetter>();
    AddLockBackdrop(root);

    const auto body = AddLockPoint(root, "Padlock", {-40, -178});
    body->SetLocalScale(lockScale);
    body->Add<TweenAnimation>([](Ref<SceneObject> self) {
        return Tween::Scale(self, lockScale, 0.3f).From(0.8f).SetEase(Ease::OutBack);
    });
    const auto padlock = root->Add<PlateLock>();
    padlock->bolt = AddLockBolt(body, 155, 278);
    AddLockPicture(body, "Body", "locks/bodies/padlock");
    AddMouths(*padlock, body);
    padlock->eyesAwake = AddLockPoint(body, "Eyes Awake", {0, 232});
    // The same point as for the open eyes, so that swapping the two groups shifts nothing.
    padlock->eyesSleep = AddLockPoint(body, "Eyes Asleep", {0, 232});
    padlock->keyholeParent = AddLockPoint(body, "Keyholes");
    padlock->keyholeTemplate = Template("Keyhole", BuildKeyhole);
    padlock->key = AddKey(body);
    padlock->key->padlock = padlock;
    for (const float x : {-78.f, 78.f}) {
        AddLockEye(padlock->eyesAwake, {x, 0}, faceScale)->Add<PlateLockLookat>()->key =
            padlock->key;
        AddLockPicture(padlock->eyesSleep, "Lid", "verozeros/face/eye-closed", {x, 0}, faceScale);
    }
}
