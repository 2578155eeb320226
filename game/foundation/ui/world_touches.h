#pragma once

/// The switch for touches on the world of the scene that is being played: while it is off, what
/// can be dragged there ignores them, as while a screen covers the world. The scene's game master
/// holds it, and it is on in a scene without one.
class WorldTouches final {
public:
    static bool Enabled();

private:
    friend class GameMaster;
    static void SetEnabled(bool enabled);
};
