#pragma once

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

/// Which way up the screen is. A window cannot be turned, so here that follows its shape, and what
/// the app asks for is only noted.
class Orientation {
public:
    /// The ways that the screen may turn by itself.
    struct Permissions {
        bool landscapeLeft = true;
        bool landscapeRight = true;
        bool portrait = true;
        bool portraitUpsideDown = true;

        bool operator==(const Permissions&) const = default;
    };

    static ScreenOrientation current();

    static ScreenOrientation requested();
    static void Request(ScreenOrientation orientation);

    static const Permissions& permissions();
    static void SetPermissions(const Permissions& permissions);
};
