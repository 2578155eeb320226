#pragma once

/// Tells what kind of scene is showing, from its name and from what is in it.
class SceneIdentifier {
public:
    enum class Scene {
        Unknown = 0,
        Book = 1,
        BootScene = 2,
        CageScene = 3,
        DownloadScene = 4,
        Game = 5,  ///< A level, and whatever is nothing else.
        Introduction = 6,
        MapScene = 7,
        MigrationScene = 8,
        House = 9,
        AchievementTable = 10,
        ZevrinFamilyScene = 11,
    };

    /// It searches the scene, so do not ask in every frame.
    static Scene current();
};
