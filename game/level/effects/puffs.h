#pragma once

#include "platform/core/ref.h"

class SceneObject;
class Verozero;
class WorldText;
struct ParticleSettings;

// Short effects that clear themselves away.

inline constexpr const char* smokePuffPath = "Prefabs/SmokePuffLarge";
inline constexpr const char* windPuffPath = "Prefabs/WindPuff";

ParticleSettings WindPuffSettings();

/// A likeness of the letter jumps up in the eater's colour, and dives into its mouth among sparks.
void ShowLetterBeingSwallowed(const WorldText& letter, const Ref<Verozero>& eater);

void AddPuffTemplates();

/// Has the scene's frames behind the curtain load the art of the bursts and make ready their
/// drawing, which play shows at a moment's notice.
void KeepBurstsReady(SceneObject& object);
