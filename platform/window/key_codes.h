#pragma once

#include <optional>

#include "platform/input/input.h"

struct SDL_Keysym;

/// Nothing for a key that the app has no use for.
std::optional<KeyCode> ToKeyCode(const SDL_Keysym& key);
