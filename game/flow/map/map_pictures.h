#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Button;
class Image;
class SceneObject;
class Sprite;
class UiParticles;
struct ParticleSettings;

// The pieces that the map is made of. Positions are in UI units from the parent's own point.

/// An object that is nothing but a point.
Ref<SceneObject> AddSpot(const Ref<SceneObject>& parent, std::string name, Vec2 position = {});
/// At its own size, with the sprite's pivot at the position. Touches pass through it.
Ref<Image> AddPicture(const Ref<SceneObject>& parent, std::string name, const Sprite& sprite,
                      Vec2 position = {});
Ref<UiParticles> AddParticles(const Ref<SceneObject>& parent, std::string name,
                              const ParticleSettings& settings, Vec2 position = {});
/// Makes the object a button of this size, which brings its own sound and movement.
Ref<Button> MakeMapButton(const Ref<SceneObject>& object, Vec2 size);

/// The tutorial's hand, bobbing above what the child is to tap next: the object, hidden, that
/// holds it. A tap on the parent puts it away.
Ref<SceneObject> AddPointingHand(const Ref<SceneObject>& parent, float height);
/// Golden sparkles within an area.
ParticleSettings MapSparkles(Vec2 area);
