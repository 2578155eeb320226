#pragma once

#include "platform/core/color.h"

/// The colours and measures that all screens share. Sizes are in UI units of the reference screen.
namespace Theme {

inline constexpr Color ink = Color::Rgb(0x3B2A24);
inline constexpr Color softInk = Color::Rgb(0x8A7465);
inline constexpr Color paper = Color::Rgb(0xFFF6E3);
inline constexpr Color sand = Color::Rgb(0xF3DFB8);
inline constexpr Color leaf = Color::Rgb(0x5FA55A);
inline constexpr Color teal = Color::Rgb(0x2F7F86);
inline constexpr Color sunny = Color::Rgb(0xF6B93B);
inline constexpr Color coral = Color::Rgb(0xE8674A);
/// The empty part of a slider or a bar.
inline constexpr Color track = Color::Rgb(0xE6CD9E);
/// Over a screen, behind a dialog.
inline constexpr Color dimmer = ink.WithAlpha(0.55f);

inline constexpr float titleSize = 48;
inline constexpr float textSize = 30;
inline constexpr float smallTextSize = 22;

/// A tenth of the screen's height even at 4:3: the least for anything that a child must hit.
inline constexpr float childTarget = 96;
/// Of text buttons, fields and the other controls on parents' screens.
inline constexpr float controlHeight = 72;

}  // namespace Theme
