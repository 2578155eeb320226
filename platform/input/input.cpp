/*
 * Posted events wait in one queue as closures over the shared state, and BeginFrame applies them,
 * so that fingers, keys, wheel and text hold still between two calls of it. A closure that returns
 * false stays at the front and holds back all behind it until the next BeginFrame. That is how a
 * down and an up posted together end up in two frames, in their order. The clipboard and the
 * keyboard request skip the queue and change at once.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace {

struct State {
    // Each returns false if it has to wait for the next frame, along with all that came after it.
    std::deque<std::function<bool()>> posted;

    std::vector<Finger> fingers;
    // An entry goes when its finger lifts, one frame before the finger itself leaves the list.
    std::map<long, int> fingerOfSource;
    Vec2 pointer{};
    Vec2 scroll{};
    // `held` lasts from frame to frame; BeginFrame empties the other three.
    std::set<KeyCode> held, pressed, released, typed;
    std::string text;
    std::optional<Rect> keyboardRequest;

    std::string clipboard;
    std::string (*readClipboard)() = nullptr;
    void (*writeClipboard)(const std::string&) = nullptr;
};

Static<State> state;

void Post(std::function<void()> change) {
    state->posted.push_back([change = std::move(change)] {
        change();
        return true;
    });
}

// Null for a source with no finger down. The search cannot miss, because Move drops a source as it
// marks the finger Ended, and BeginFrame erases only Ended fingers. The pointer is good until the
// list next grows or shrinks.
Finger* FingerOf(long source) {
    const auto found = state->fingerOfSource.find(source);
    if (found == state->fingerOfSource.end()) return nullptr;
    return &*std::ranges::find(state->fingers, found->second, &Finger::index);
}

// A finger stays where it came down for its first frame, so that it picks what it was aimed at.
bool Move(long source, Vec2 position, Finger::Phase phase) {
    Finger* finger = FingerOf(source);
    // A move to the same place leaves the finger Stationary, but a lift there still counts.
    if (!finger || (phase == Finger::Phase::Moved && position == finger->position)) return true;
    if (finger->phase == Finger::Phase::Began) return false;

    // Several moves may land in one frame: from x = 10 to 14 and then 19 makes a delta of 9.
    finger->delta += position - finger->position;
    finger->position = state->pointer = position;
    finger->phase = phase;
    if (phase == Finger::Phase::Ended) state->fingerOfSource.erase(source);
    return true;
}

}  // namespace

const std::vector<Finger>& Input::fingers() {
    return state->fingers;
}
Vec2 Input::pointerPosition() {
    return state->pointer;
}
Vec2 Input::scroll() {
    return state->scroll;
}
bool Input::WasPressed(KeyCode key) {
    return state->pressed.contains(key);
}
bool Input::WasReleased(KeyCode key) {
    return state->released.contains(key);
}
bool Input::IsHeld(KeyCode key) {
    return state->held.contains(key);
}
bool Input::WasTyped(KeyCode key) {
    return state->typed.contains(key);
}
const std::string& Input::typedText() {
    return state->text;
}

std::string Input::clipboard() {
    return state->readClipboard ? state->readClipboard() : state->clipboard;
}

void Input::SetClipboard(const std::string& text) {
    state->clipboard = text;
    if (state->writeClipboard) state->writeClipboard(text);
}

void Input::RequestKeyboard(const Rect& field) {
    state->keyboardRequest = field;
}

const std::optional<Rect>& Input::keyboardRequest() {
    return state->keyboardRequest;
}

void Input::UseClipboard(std::string (*read)(), void (*write)(const std::string&)) {
    state->readClipboard = read;
    state->writeClipboard = write;
}

void Input::PostFingerDown(long source, Vec2 position, std::optional<std::int64_t> shownFrame) {
    // Read now, since the queue may hold the event back while the count goes on.
    const std::int64_t shown = shownFrame.value_or(Time::frameCount());
    state->posted.push_back([=] {
        if (FingerOf(source)) return true;
        // Waiting for a finger that has just lifted lets a quick second tap be finger 0 again.
        auto& fingers = state->fingers;
        if (std::ranges::count(fingers, Finger::Phase::Ended, &Finger::phase) > 0) return false;

        // With fingers 0 and 2 down, the next is 1.
        int index = 0;
        while (std::ranges::count(fingers, index, &Finger::index) > 0) ++index;
        fingers.push_back({.index = index, .position = position, .shownFrame = shown});
        state->fingerOfSource[source] = index;
        state->pointer = position;
        return true;
    });
}

void Input::PostFingerMove(long source, Vec2 position) {
    state->posted.push_back([=] { return Move(source, position, Finger::Phase::Moved); });
}

void Input::PostFingerUp(long source, Vec2 position) {
    state->posted.push_back([=] { return Move(source, position, Finger::Phase::Ended); });
}

void Input::PostHover(Vec2 position) {
    Post([=] { state->pointer = position; });
}

void Input::PostScroll(Vec2 notches) {
    Post([=] { state->scroll += notches; });
}

void Input::PostKey(KeyCode key, bool down) {
    state->posted.push_back([=] {
        if (!down) {
            // A key that goes down and up in one frame is in `pressed` and `released`, but no
            // longer in `held`.
            if (state->held.erase(key)) state->released.insert(key);
            return true;
        }
        // A frame has one stroke of a key, and no text before it: edits then keep their order.
        if (state->typed.contains(key) || !state->text.empty()) return false;
        state->typed.insert(key);
        // A repeat finds the key held already, so it is typed again but not pressed again.
        if (state->held.insert(key).second) state->pressed.insert(key);
        return true;
    });
}

void Input::PostText(const std::string& text) {
    Post([=] { state->text += text; });
}

void Input::PostReleaseAll() {
    state->posted.push_back([] {
        state->released.merge(std::exchange(state->held, {}));
        // A copy, as Move erases from the map. If a finger that has just begun makes this wait,
        // the next run finds only what is still down.
        for (const auto& [source, index] : std::map(state->fingerOfSource)) {
            if (!Move(source, FingerOf(source)->position, Finger::Phase::Ended)) return false;
        }
        return true;
    });
}

void Input::BeginFrame() {
    state->keyboardRequest.reset();
    State& now = *state;
    // This comes before the queue runs, because a new finger waits while any Ended one is listed.
    std::erase_if(now.fingers,
                  [](const Finger& finger) { return finger.phase == Finger::Phase::Ended; });
    for (Finger& finger : now.fingers) {
        // No longer Began, so a move or lift that waited can now go through.
        finger.phase = Finger::Phase::Stationary;
        finger.delta = {};
    }
    now.scroll = {};
    now.pressed.clear();
    now.released.clear();
    now.typed.clear();
    now.text.clear();

    while (!now.posted.empty() && now.posted.front()()) now.posted.pop_front();
}
