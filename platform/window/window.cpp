/*
 * Owns the SDL window with its OpenGL context, and turns what SDL reports into calls to Input,
 * Screen and Application. PollEvents drains the queue through Handle, Draw shows the picture and
 * counts the events that came before it, and AwaitNextFrame paces the loop. That count travels to
 * the next PollEvents in eventsBeforePicture_, so that a press is matched with the picture the
 * user saw. Positions from SDL run downwards from the top, those of the app upwards from the
 * bottom, so each conversion here flips y.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/atlas.h"
#include "platform/render/gl/context.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/runtime/application.h"
#include "platform/window/key_codes.h"

namespace {

constexpr glm::ivec2 smallestSize{320, 240};
// Stands in when the app's target frame rate is zero or negative, which also keeps AwaitNextFrame
// from dividing by zero.
constexpr int defaultFrameRate = 60;
/// No touch screen gives a finger this number.
constexpr long mouseSource = -1;

/// Without a display SDL falls back on a driver that shows nothing, which only a wish justifies.
bool HasDisplay() {
    // Needs a successful SDL_Init before it: until then SDL returns null for the driver, and a
    // string_view cannot be made from null. The || in the constructor keeps that order.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

std::string ReadClipboard() {
    // SDL hands over ownership of the text, which must go back through SDL_free rather than
    // delete.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WriteClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void PostFinger(const SDL_TouchFingerEvent& finger, std::int64_t shownFrame) {
    // A touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window with y downwards. On a screen 800
    // pixels high, a y of 0.25 becomes (1 - 0.25) * 800 = 600 from the bottom.
    const Vec2 point = Vec2(finger.x, 1 - finger.y) * Screen::size();
    if (finger.type == SDL_FINGERDOWN) Input::PostFingerDown(finger.fingerId, point, shownFrame);
    if (finger.type == SDL_FINGERMOTION) Input::PostFingerMove(finger.fingerId, point);
    if (finger.type == SDL_FINGERUP) Input::PostFingerUp(finger.fingerId, point);
}

/// The icon's sprite, until the first picture is shown: decoding it would keep that waiting.
Static<std::string> pendingIcon;

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, bool fullscreen) {
    // Otherwise SDL would report a touch a second time as a mouse press. The hints come before
    // SDL_Init, because the choice of driver is read there.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without this folder there is no Wayland, whose library would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // A constructor that throws gets no destructor call, so each failure here has to call Close
    // itself. Close copes with a window or context that was not made.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        Close();
        throw Error("There is no display to open a window on");
    }

    // SDL applies OpenGL attributes when it creates the window, so they must be asked for before
    // that.
    gl::RequestAttributes();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied before Close, since shutting SDL down can clear or replace its error text.
        const std::string why = SDL_GetError();
        Close();
        throw Error("The graphics driver does not offer OpenGL ES 3: " + why);
    }
    SDL_SetWindowMinimumSize(window_, smallestSize.x, smallestSize.y);
    SDL_GL_SetSwapInterval(1);
    Input::UseClipboard(ReadClipboard, WriteClipboard);
    // Gives Screen its size at once, without waiting for the first window event.
    Measure();
}

Window::~Window() {
    // Comes before Close, because OpenGL objects can be deleted only while their context exists.
    Graphics::Release();
    Close();
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::SetIcon(const Sprite& sprite) {
    // Keeps only the path, so a later call before the next shown picture replaces the earlier
    // icon.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentWindow()) *pendingIcon = sprite.path();
}

void Window::ShowIcon() {
    // Taking the path out first means that one request is tried once, even if the sprite is not
    // found.
    const std::string path = std::exchange(*pendingIcon, {});
    if (path.empty()) return;
    const auto data = Atlas::Find(path);
    if (!data) return;
    std::vector<std::uint8_t> pixels = Atlas::ReadPixels(data->entry);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Undoes premultiplied alpha, which SDL does not expect in an icon. i | 3 is the index of
        // the alpha byte in the same pixel: for bytes 4 to 7 it is 7. A colour of 64 with alpha
        // 128 becomes 64 * 255 / 128 = 127. Alpha bytes stay as they are, and fully transparent
        // pixels are skipped to avoid dividing by zero.
        const int alpha = pixels[i | 3];
        if (i % 4 != 3 && alpha > 0) pixels[i] = pixels[i] * 255 / alpha;
    }
    const int width = data->entry.width;
    // The surface borrows the memory of pixels, so it must not outlive that vector. SDL makes its
    // own copy for the window, which is why the surface can be freed straight after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, data->entry.height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::Measure() {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0) dpi = 0;
    // A minimised window can measure zero, and OfferKeyboard divides by the screen's size, so each
    // side is at least 1. A failed DPI query is passed on as 0.
    Screen::Resize(std::max(pixels.x, 1), std::max(pixels.y, 1), dpi);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // The half aims at the middle of the unit. In a window 600 units high on a screen of 1200
    // pixels, y = 0 gives 599.5 / 600 * 1200 = 1199.
    return Vec2(x + 0.5f, size.y - y - 0.5f) / Vec2(glm::max(size, 1)) * Screen::size();
}

// The system shows its keyboard, or its input method, for as long as text input is on.
void Window::OfferKeyboard() {
    const std::optional<Rect>& field = Input::keyboardRequest();
    // Acts only when the wish and SDL's state differ, so it can run at each poll without
    // restarting text input.
    if (field.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!field) return SDL_StopTextInput();

    glm::ivec2 size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // The reverse of ToScreen. SDL wants the top left corner, so the field's max.y counts: at 300
    // on a screen of 1200 pixels and a window of 600 units, the corner lies at (1200 - 300) * 0.5
    // = 450.
    const Vec2 scale = Vec2(size) / Screen::size();
    const glm::ivec2 corner(Vec2(field->min.x, Screen::size().y - field->max.y) * scale);
    const glm::ivec2 extent(field->size() * scale);
    SDL_Rect area{corner.x, corner.y, extent.x, extent.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::PollEvents() {
    OfferKeyboard();
    // Those that came while the latest picture was being made landed on the one before it, which
    // the screen still showed.
    const std::int64_t latest = Time::frameCount() - 1;
    // The queue keeps its order, so the counted events are the first to come out. With a count of
    // 2 and latest at 9, the first two get frame 8 and the rest 9. Resetting the count keeps it
    // from being used again if Draw shows nothing.
    int early = std::exchange(eventsBeforePicture_, 0);
    for (SDL_Event event; SDL_PollEvent(&event); --early)
        Handle(event, early > 0 ? latest - 1 : latest);
}

void Window::Handle(const SDL_Event& event, std::int64_t shownFrame) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return PostFinger(event.tfinger, shownFrame);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_MOUSEWHEEL: return Input::PostScroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_MOUSEMOTION: {
            const Vec2 point = ToScreen(event.motion.x, event.motion.y);
            // With the button held the mouse acts as a finger, and otherwise it only hovers.
            return mouseDown_ ? Input::PostFingerMove(mouseSource, point) : Input::PostHover(point);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a change that is none, such as the release of a button after losing focus has
            // already released everything.
            if (event.button.button != SDL_BUTTON_LEFT || down == mouseDown_) return;
            mouseDown_ = down;
            const Vec2 point = ToScreen(event.button.x, event.button.y);
            return down ? Input::PostFingerDown(mouseSource, point, shownFrame)
                        : Input::PostFingerUp(mouseSource, point);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<KeyCode> key = ToKeyCode(event.key.keysym);
            const bool down = event.type == SDL_KEYDOWN;
            // Ignoring repeats keeps a held F11 from switching back and forth. The desktop kind of
            // full screen includes the SDL_WINDOW_FULLSCREEN bit, so the test recognises it too.
            // The key still reaches Input below.
            if (key == KeyCode::F11 && down && !event.key.repeat) {
                const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            if (key) Input::PostKey(*key, down);
            return;
        }
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Measure();
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released over another window, which this one would not hear of.
            // Clearing the flag along with Input's presses keeps the two in step.
            mouseDown_ = false;
            Input::PostReleaseAll();
            return Application::SetFocused(false);
    }
}

void Window::Draw() {
    if (Application::isPaused()) return;
    Graphics::DrawToWindow();
    SDL_GL_SwapWindow(window_);
    // What has come by now came before the picture was on the screen.
    SDL_PumpEvents();
    // Without a buffer SDL only counts the events and leaves them queued. It returns a negative
    // number on failure, which counts as none.
    eventsBeforePicture_ =
        std::max(0, SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT));
    Guarded([&] { ShowIcon(); });
}

// Adds one frame's length to the previous due time rather than to the present, so small
// oversleeping does not add up. At 60 frames a second, a frame due at 100 ms puts the next at
// about 116.7 ms; if it is already 150 ms, that becomes the due time and there is no sleep.
void Window::AwaitNextFrame() {
    using Clock = std::chrono::steady_clock;
    const int rate =
        Application::targetFrameRate() > 0 ? Application::targetFrameRate() : defaultFrameRate;
    // Where vertical sync has held the frame back already, it is due at once. A late frame earns
    // the next ones no credit.
    frameDue_ = std::max(frameDue_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(frameDue_);
}
