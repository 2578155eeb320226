#pragma once

#include "platform/core/ref.h"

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
