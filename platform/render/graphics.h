#pragma once

#include <filesystem>
#include <memory>
#include <string>

class Texture;

/// Draws the frame: the cameras that have a target texture, then the others, then the overlay.
class Graphics {
public:
    /// Draws the scenes as they are now, at the screen's size, for `PixelAt` to look at. It needs
    /// neither a window nor a display; it throws Error where there is no OpenGL ES 3 at all. It is
    /// looked at on its own, so it waits for all that it draws.
    static std::shared_ptr<Texture> Capture();
    /// The same, into a PNG file.
    static void Screenshot(const std::filesystem::path& file);

    /// How many the latest frame or capture took.
    static int drawCalls();
    /// How many builds of the shader are kept for the frames to come.
    static int shaderBuilds();
    /// How many times since the start a build of the shader drew in a way that it had not drawn in
    /// before: with another kind of texture, or into another kind of target. A renderer in
    /// software compiles code for each, which can take longer than a frame.
    static int drawKindsMade();
    /// How many pages of art frames have loaded, or waited for, as they drew them.
    static int pagesLoadedByFrames();

    /// What is drawn from the next frame on takes the place of what was drawn before, as a new
    /// scene's art does: what those frames leave undrawn makes way for what they send, and goes
    /// once they have settled.
    static void ReplaceArt();

    /// The next frame drawn to the window is hidden by something that covers the whole screen, an
    /// overlay of this sorting order, such as the curtain between scenes shut: what lies behind
    /// it may be drawn without the art that is still being loaded, which then loads beside the
    /// frames. Said again for every frame that it holds for. Art that what it shut on draws for
    /// the first time is not loaded, until the scene or its art is replaced.
    static void HideBehind(int overlayOrder);
    /// Whether the latest frame drawn to the window left out, behind its cover, art that is still
    /// being loaded: a frame that showed it now would wait for it.
    static bool leftArtOut();

    /// For the window, whose context is current. Its frames are shown one after another, so a text
    /// whose glyphs are still being rendered beside them shows a frame or two later.
    static void DrawToWindow();
    /// Gives up all that lives in the context, before that goes.
    static void Release();
};
