/*
 * Turns an SDL key into the app's own KeyCode: one key goes by its position, letters, digits and
 * function keys by arithmetic on their codes, and the rest by a table. A key that passes all of
 * these unmatched gives nullopt.
 */
#include "platform/window/key_codes.h"

#include <SDL.h>

std::optional<KeyCode> ToKeyCode(const SDL_Keysym& key) {
    // Counts on from the first code of a run: SDLK_c - SDLK_a is 2, so it gives the second code
    // after KeyCode::A. KeyCode must therefore keep A to Z, Digit0 to Digit9 and F1 to F12 in
    // order and without gaps.
    const auto after = [](KeyCode first, int steps) {
        return static_cast<KeyCode>(static_cast<int>(first) + steps);
    };
    // By its place, because many layouts have no such character there.
    if (key.scancode == SDL_SCANCODE_GRAVE) return KeyCode::BackQuote;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return after(KeyCode::A, key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return after(KeyCode::Digit0, key.sym - SDLK_0);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return after(KeyCode::F1, key.sym - SDLK_F1);

    static constexpr std::pair<SDL_Keycode, KeyCode> others[] = {
        {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},       {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_SPACE, KeyCode::Space},         {SDLK_TAB, KeyCode::Tab},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete},
        {SDLK_HOME, KeyCode::Home},           {SDLK_END, KeyCode::End},
        {SDLK_LEFT, KeyCode::LeftArrow},      {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LCTRL, KeyCode::LeftControl},   {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LSHIFT, KeyCode::LeftShift},    {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LALT, KeyCode::LeftAlt},        {SDLK_RALT, KeyCode::RightAlt},
    };
    for (const auto& [theirs, ours] : others) {
        if (key.sym == theirs) return ours;
    }
    return std::nullopt;
}
