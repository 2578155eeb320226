#pragma once

#include "platform/core/ref.h"
#include "platform/render/particles/particle_settings.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

class AudioClip;

// How things in the book and its puzzles answer a child.

/// Plays a clip, if there is one, on the narrator's channel. Gives its length.
float Narrate(const Ref<AudioClip>& clip);
/// Swells an object by a share of its size, and lets it back.
Tween Bounce(const Ref<SceneObject>& object, float amount);
/// Small stars that come and go on a canvas, to mark a place.
ParticleSettings Twinkle();
