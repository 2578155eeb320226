/*
 * Assembles the scene objects of a writing lock under a given root and wires their components
 * together. BuildWritingLock() places the root, then adds the bolt, two plates, a face and a
 * drawing region that holds the text, line, guides and character. Parts that need one another get
 * their references here: the plates get the region, the path spawner the label, the character's
 * picture the line, and the controller the character. That fixes part of the order, since whatever
 * is referred to must be built first.
 */
#include "game/locks/writing/writing_lock_template.h"

#include "game/locks/parts/eye_follow.h"
#include "game/locks/parts/lock_pictures.h"
#include "game/locks/parts/touch_ui_compatibility_setter.h"
#include "game/locks/writing/character.h"
#include "game/locks/writing/character_effects.h"
#include "game/locks/writing/letter_layout.h"
#include "game/locks/writing/line.h"
#include "game/locks/writing/outcome.h"
#include "game/locks/writing/path_guides.h"
#include "platform/audio/audio_clip.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/graphics/ui_particles.h"

namespace Tamrion::WritingLock {
namespace {

// Shared by the room on each plate and the size of the text, so that both change together. The
// strokes are given for an em of 100, so the text starts out 3.4 times as large as they are.
constexpr float regionHeight = 340;
constexpr float faceScale = 1.35f;

// Plates differ in width, 410 for a letter and 840 for a word, but their rooms have the same
// height.
void AddPlate(const Ref<SceneObject>& plates, std::string name, const Sprite& body, float width) {
    const auto plate = AddLockPicture(plates, std::move(name), body);
    plate->pickable = true;
    AddRect(plate, "Room", Place::Center({width, regionHeight}));
}

void AddFace(const Ref<SceneObject>& root) {
    for (const float x : {-82.f, 82.f}) AddLockEye(root, {x, 220}, faceScale)->Add<EyeFollow>();
    const auto mouth = AddLockPoint(root, "Mouth", {0, 196});
    // Makes one mouth shape as a child of the same point, so all three lie in one place. LipSync
    // gets a reference to each of them.
    const auto shape = [&](std::string name, const Sprite& sprite, float scale) {
        return AddLockPicture(mouth, std::move(name), sprite, {}, scale)->sceneObject();
    };
    const auto lips = mouth->Add<LipSync>();
    lips->defaultMouth = shape("Smile", "verozeros/face/smile", faceScale);
    lips->speakingMouth = shape("Speak", "locks/pieces/mouth", faceScale);
    lips->completeMouth = shape("Laugh", "verozeros/face/open", 1.6f);
}

void AddLetters(const Ref<UiRect>& region) {
    const auto text = AddRect(region, "Text")->sceneObject();
    // Font must stay the one in WritingLockDataObject, because the strokes were laid on its
    // glyphs. The label starts empty, and without wrapping a long word stays on one line.
    const auto label = text->Add<Label>("", TextStyle{
                                                .font = WritingLockDataObject::font,
                                                .size = regionHeight,
                                                .horizontal = TextStyle::Horizontal::GeometryCenter,
                                                .vertical = TextStyle::Vertical::Midline,
                                                .wrap = false,
                                                .richText = false,
                                                .color = Theme::ink,
                                            });
    text->Add<LetterTextSetter>();
    text->Add<LetterScaler>();
    text->Add<PathSpawner>()->text = label;
}

void AddGuides(const Ref<UiRect>& region) {
    const auto trail = AddLockPoint(region, "Guide Trail");
    // With no speed of their own and in world space, the stars stay where they were emitted while
    // the object moves on, which draws the trail. At 14 a second, each living 0.9 seconds, about
    // 13 are alive at once. Emission is off to begin with.
    trail
        ->Add<UiParticles>(ParticleSettings{.sprite = "foundation/marks/star",
                                            .emitting = false,
                                            .rate = 14,
                                            .lifetime = 0.9f,
                                            .speed = 0,
                                            .size = {24, 32},
                                            .angle = {0, 72},
                                            .colors = {Color::white, Color::Rgb(0xFFE08A)},
                                            .sizeOverLife = Curve::Linear(1, 0.4f),
                                            .worldSpace = true})
        ->pickable = false;
    trail->Add<PathFollower>();
    AddLockPicture(region, "Arrow", "locks/pieces/arrow", {}, 0.8f)->sceneObject()->Add<Arrow>();
}

Ref<Character> AddCharacter(const Ref<UiRect>& region, const Ref<Line>& line) {
    // The touch area belongs to the outer object and the picture is its child. Scaling or moving
    // the picture therefore leaves the 140 by 140 area as it is.
    const auto object = AddHitArea(region, "Character", Place::Center({140, 140}))->sceneObject();
    object->Add<WordSoundPlayer>();
    const auto picture =
        AddLockPicture(object, "Picture", "locks/pieces/scribe", {}, 0.48f)->sceneObject();
    picture->Add<CharacterSpriteSetter>()->line = line;
    picture->Add<CharacterPulse>();
    picture->Add<CharacterBlink>();
    object->Add<CharacterTouchEffect>();
    return object->Add<Character>();
}

}  // namespace

void BuildWritingLock(Ref<SceneObject> root) {
    SetPlace(root, Place::Center({}, {0, -76}));
    root->Add<TouchUICompatibilitySetter>();
    root->Add<ProgressTracker>();
    // Grows the lock from 0.6 to full size in half a second. OutBack goes a little past 1 before
    // it settles.
    root->Add<TweenAnimation>([](Ref<SceneObject> self) {
        return Tween::Scale(self, 1.f, 0.5f).From(0.6f).SetEase(Ease::OutBack);
    });
    AddLockBolt(root, 145, 262)->Add<UnlockAnimation>()->unlockSound =
        AudioClip::Load("Sounds/UI_Locks_Written");

    const auto plates = AddLockPoint(root, "Plates");
    AddPlate(plates, "Letter", "locks/bodies/letter", 410);
    AddPlate(plates, "Word", "locks/bodies/word", 840);
    AddFace(root);

    const auto region = AddRect(root, "Drawing Region", Place::Center({}, {0, -43}));
    plates->Add<LockGraphicEnabler>()->drawingRegion = region;
    AddLetters(region);
    // Built before the character, whose sprite setter keeps a reference to it.
    const auto line = AddRect(region, "Line")->sceneObject()->Add<Line>();
    AddGuides(region);
    // The right side of an assignment is evaluated first, so the character is complete before the
    // Controller is added to the root.
    root->Add<Controller>()->character = AddCharacter(region, line);
}

}  // namespace Tamrion::WritingLock
