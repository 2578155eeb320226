#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"

class Sprite;
struct SDL_Window;
union SDL_Event;

/// The app's one window. It tells Screen, Input and Application what happens to it, and shows the
/// frames. Closing it, SIGINT and SIGTERM all ask the app to quit; F11 switches full screen.
class Window {
public:
    /// Throws Error, with one line for the user, where there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Does nothing in a headless run. The icon appears once the first picture is shown.
    static void SetIcon(const Sprite& sprite);

    void PollEvents();
    /// Draws and shows the frame, unless the window cannot be seen.
    void Draw();
    /// Sleeps for as long as the target frame rate leaves over.
    void AwaitNextFrame();

private:
    void Close();
    /// `shownFrame`: the latest frame whose picture may have been on the screen as it came.
    void Handle(const SDL_Event& event, std::int64_t shownFrame);
    void HandleWindowEvent(int kind);
    void Measure();
    void ShowIcon();
    void OfferKeyboard();
    /// From the window's own coordinates, which are not pixels on a dense display.
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool mouseDown_ = false;
    /// How many of the events waiting came while the latest picture was being made.
    int eventsBeforePicture_ = 0;
    std::chrono::steady_clock::time_point frameDue_;
};
