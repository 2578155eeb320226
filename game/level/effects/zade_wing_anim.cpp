/*
 * Negates the angle it finds, so the angle must be set afresh before each update, or the wing
 * jumps to and fro.
 */
#include "game/level/effects/zade_wing_anim.h"

void ZadeWingAnim::OnUpdate() {
    sceneObject()->SetEulerAngles({0, 0, -sceneObject()->angle()});
}
