#pragma once

/// The game's scenes, by their index in the scene list. Levels go by their index alone.
enum class SceneId {
    Book = -1,  ///< No index: the book in the current child's language.
    // The houses are in the order of their owners' ActorIndex.
    DoraHouse = 8,
    ZadeHouse = 9,
    VuroHouse = 10,
    ZivuHouse = 11,
    ZedorHouse = 12,
    ZevoHouse = 13,
    ZuruDizoZavoHouse = 14,
    EscapeScene = 68,
    Introduction = 69,
    Map = 70,
    Download = 71,
    Migration = 75,
    AchievementTable = 78,
    CloudSave = 79,
    Boot = 92,
    ZevrinFamily = 99,
    ZevrinFamilyConfigurationScene = 121,
};

/// The indexes of the level scenes, both included.
inline constexpr int firstLevelScene = 15;
inline constexpr int lastLevelScene = 66;
