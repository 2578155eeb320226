#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

enum class KeyCode {
    // clang-format off
    Escape, Return, KeypadEnter, Space, Tab, Backspace, Delete, Home, End, BackQuote,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftControl, RightControl, LeftShift, RightShift, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    // clang-format on
};

/// A finger on the screen in this frame. The mouse is one while its left button is down.
struct Finger {
    enum class Phase { Began, Moved, Stationary, Ended };

    /// The lowest number from 0 that was free when it came down.
    int index = 0;
    Phase phase = Phase::Began;
    Vec2 position{};  ///< A screen point.
    Vec2 delta{};     ///< Pixels moved since the previous frame.
    /// The latest frame whose picture may have been on the screen as it came down. A frame that
    /// is being made as it comes down reaches the screen only after it.
    std::int64_t shownFrame = 0;
};

/// The raw state of fingers and keys, fixed for the length of a frame. A finger is Began in one
/// frame and Ended in a later one, however quick the tap. Most of the game listens to Touches or
/// to the UI instead.
class Input {
public:
    static const std::vector<Finger>& fingers();
    static int touchCount() { return static_cast<int>(fingers().size()); }
    /// Where the mouse is, or the latest finger was.
    static Vec2 pointerPosition();
    /// Notches of the wheel in this frame; positive is up and to the right.
    static Vec2 scroll();

    /// Escape is also the device's back key.
    static bool WasPressed(KeyCode key);
    static bool WasReleased(KeyCode key);
    static bool IsHeld(KeyCode key);
    /// Pressed in this frame, or repeated by being held.
    static bool WasTyped(KeyCode key);
    /// The UTF-8 text entered in this frame.
    static const std::string& typedText();

    /// Asks the system for its on-screen keyboard, if it has one, clear of this part of the screen.
    /// The request lasts until the next frame begins.
    static void RequestKeyboard(const Rect& field);
    static const std::optional<Rect>& keyboardRequest();
    /// Zero without a sensor.
    static Vec3 acceleration() { return {}; }

    static std::string clipboard();
    static void SetClipboard(const std::string& text);

    /// For the window and the test harness. What is posted shows from the next BeginFrame on.
    /// `source` tells fingers apart, and is any number that the poster likes.
    /// A finger comes down on the picture of the latest frame that has run, unless `shownFrame`
    /// names an earlier one.
    static void PostFingerDown(long source, Vec2 position,
                               std::optional<std::int64_t> shownFrame = {});
    static void PostFingerMove(long source, Vec2 position);
    static void PostFingerUp(long source, Vec2 position);
    static void PostHover(Vec2 position);
    static void PostScroll(Vec2 notches);
    /// A press of a key that is held is a repeat.
    static void PostKey(KeyCode key, bool down);
    static void PostText(const std::string& text);
    /// Lifts every finger and key, as when the window loses the focus.
    static void PostReleaseAll();
    /// Shares the clipboard with the system; until then it is the app's own.
    static void UseClipboard(std::string (*read)(), void (*write)(const std::string&));

    static void BeginFrame();
};
