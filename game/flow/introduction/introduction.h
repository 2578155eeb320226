#pragma once

#include "game/foundation/singleton.h"

namespace Tumo::Introduction {

/// The controller of the introduction, by which that scene is recognized.
class Introduction final : public Singleton<Introduction> {};

}  // namespace Tumo::Introduction
