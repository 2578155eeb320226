#pragma once

#include "game/rewards/furniture/dragable_obj.h"

class SpriteRenderer;
class Tag;
struct FurnitureInfo;

/// A piece of furniture. It says its name when it is carried, and what it is for when a Verozero
/// is dragged over it.
class Furniture final : public DragableObj {
public:
    const FurnitureInfo& info;
    Ref<Tag> nameTag, verbTag;
    Ref<SpriteRenderer> objSprite;
    /// Shines behind a new piece until it is first touched.
    Ref<SpriteRenderer> lightbeams;

    explicit Furniture(const FurnitureInfo& info) : info(info) {}

    static void Build(const Ref<SceneObject>& root, const FurnitureInfo& info);

    /// Unseen and untouchable, it goes along with its parent.
    void Wrap() { SetWrapped(true); }
    /// Lets it loose in the level container, glowing.
    void Unwrap();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPickedUp() override;
    void OnThrown() override;
    void OnCollisionEnter(const Collision& collision) override;
    void SetWrapped(bool wrapped);

    bool isWrapped_ = false;
};

/// Rays that turn slowly, as a child of this size.
Ref<SpriteRenderer> AddLightBeams(const Ref<SceneObject>& parent, float size);
