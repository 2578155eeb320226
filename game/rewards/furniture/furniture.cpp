/*
 * Assembles a piece of furniture from its record and adds wrapping, tags, drawing order and sounds
 * to the dragging of its base class. Build makes the body, picture, beams and tags in one go. A
 * piece inside a present is wrapped, which switches off its body, touch and picture until Unwrap
 * moves it to the level container. After that, each update picks the tag to show from the moving
 * and hovering states of the base class.
 */
#include "game/rewards/furniture/furniture.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/objects/motion_behaviours.h"
#include "game/level/builder/level_container.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/furniture/tag.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Applies to both the picture and the body size, so that the two stay matched.
constexpr float drawnScale = 1.15f;
/// What a drawing leaves free round itself.
constexpr float drawnMargin = 0.08f;
constexpr float loudImpactSpeed = 2.5f, impactVolume = 0.5f;
/// Standing pieces lie behind the outer wall, and hanging ones behind them.
constexpr int standingOrder = -100, hangingOrder = -200;

Sounds SoundOf(ImpactSound impact) {
    if (impact == ImpactSound::Metal) return Sounds::Houses_Furniture_Impact_Metal;
    return impact == ImpactSound::Wood ? Sounds::Houses_Furniture_Impact_Wood
                                       : Sounds::Houses_Furniture_Impact_Ceramic;
}

}  // namespace

Ref<SpriteRenderer> AddLightBeams(const Ref<SceneObject>& parent, float size) {
    const auto beams = parent->AddChild("Glow")->Add<SpriteRenderer>("furniture/presents/beams");
    beams->SetSize(Vec2(size));
    beams->sceneObject()->Add<Rotate>()->speed = 20;
    return beams;
}

void Furniture::Build(const Ref<SceneObject>& root, const FurnitureInfo& info) {
    const Sprite sprite = info.sprite();
    const Vec2 size = sprite.bounds().Grown(-drawnMargin).size() * drawnScale;
    // The piece keeps a reference to the record, which therefore has to outlive it.
    const auto furniture = root->Add<Furniture>(info);
    // BuildBody reads this to choose the layer, so it has to be set first.
    furniture->hangingOnWallItem = info.hangsOnWall;
    furniture->BuildBody(size);
    // The beams reach beyond the corners: a piece of 3 by 4 has a diagonal of 5 and gets beams of
    // size 8.
    furniture->lightbeams = AddLightBeams(furniture->child, glm::length(size) + 3);
    furniture->lightbeams->SetEnabled(false);
    // Shifts the drawing so that its middle lies on the body's middle, whatever the sprite's
    // pivot. Below the child, it is squashed and mirrored along with it.
    const auto picture =
        furniture->child->AddChild("Sprite", -sprite.bounds().center() * drawnScale);
    picture->SetLocalScale(drawnScale);
    furniture->objSprite = picture->Add<SpriteRenderer>(sprite, standingOrder);
    // High enough to be read over the finger.
    const float top = glm::max(size.y / 2, 1.5f);
    // The tags hang on the root and not on the child, as mirroring would make their words
    // unreadable. A piece 4 high has its name at 2 and its verb at 3.
    furniture->nameTag = Tag::AddTo(root, "Name Tag", info.GetName(), top);
    furniture->verbTag = Tag::AddTo(root, "Verb Tag", info.GetVerb(), top + 1);
}

void Furniture::SetWrapped(bool wrapped) {
    isWrapped_ = wrapped;
    // Kinematic while wrapped, so that the piece doesn't fall out of the present that carries it.
    rigidBody2D->SetKinematic(wrapped);
    child->SetActive(!wrapped);
    solid->SetEnabled(!wrapped);
}

void Furniture::Unwrap() {
    sceneObject()->SetParent(LevelContainer::TryFindTransform());
    SetWrapped(false);
    lightbeams->SetEnabled(true);
    nameTag->Hide(false);
}

void Furniture::OnStart() {
    // A wrapped piece has to stay kinematic, and a suspended one gets its stored body state back
    // later, so neither is settled here.
    if (!isWrapped_ && !isSuspended()) Settle();
}

void Furniture::OnUpdate() {
    if (isWrapped_) return;
    DragableObj::OnUpdate();
    // Pieces higher up are drawn in front of lower ones of their kind. At a height of 3.6 a
    // standing piece gets -96 and a hanging one -196.
    objSprite->sortingOrder = Math::RoundToInt(sceneObject()->position().y) +
                              (hangingOnWallItem ? hangingOrder : standingOrder);
    lightbeams->sortingOrder = objSprite->sortingOrder - 2;

    const auto showIf = [](const Ref<Tag>& tag, bool shown) {
        shown ? tag->Show(true) : tag->Hide(true);
    };
    // Runs every frame, which is fine because a tag ignores a repeated Show or Hide. The two
    // conditions exclude each other, so the name gives way to the verb.
    showIf(nameTag, GetIsBeingMoved() && !GetIsBeingHovered());
    showIf(verbTag, GetIsBeingHovered());
}

void Furniture::OnPickedUp() {
    lightbeams->SetEnabled(false);
}

void Furniture::OnThrown() {
    AudioClipManager::Play(Sounds::Houses_Furniture_Throw);
}

void Furniture::OnCollisionEnter(const Collision& collision) {
    // Gentle contacts, such as a piece coming to rest, stay silent below this speed.
    if (glm::length(collision.relativeVelocity) >= loudImpactSpeed)
        AudioClipManager::Play(SoundOf(info.impact))->SetVolume(impactVolume);
}
