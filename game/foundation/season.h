#pragma once

/// What the game is decorated for.
enum class Season { Default = 0, Easter = 1, Summer = 2, Halloween = 3, Winter = 4 };
