#pragma once

#include <string>

#include "tests/backend/pack_service.h"

/// A US English pack whose words no built-in one has; by default for this version of the game. The
/// app must be running.
PackService::Pack SmallPack(int version, std::string gameVersion = "");
