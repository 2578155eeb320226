/*
 * Pushes a mask made from the sprite before a mask's members are drawn and pops it after them;
 * enabling or disabling a group calls ForgetGroups.
 */
#include "platform/render/sorting_group.h"

#include "platform/render/draw_list.h"

void SortingGroup::OnEnable() {
    Renderer::OnEnable();
    ForgetGroups();
}

void SortingGroup::OnDisable() {
    Renderer::OnDisable();
    ForgetGroups();
}

Rect SpriteMask::bounds() const {
    return sprite.bounds().Transformed(sceneObject()->localToWorld());
}

void SpriteMask::Draw(DrawList& list) {
    Mesh mesh;
    sprite.AddTo(mesh, sprite.bounds(), Color::white);
    list.PushMask(mesh, sceneObject()->localToWorld(), sprite.texture());
}

void SpriteMask::Finish(DrawList& list) {
    list.PopMask();
}
