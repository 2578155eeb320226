#pragma once

/// What the in-game interface is showing.
enum class Location { Level, Map, Book, House, MissionCompleteScreen, TitleScreen, ParentMenu };
