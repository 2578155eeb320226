#pragma once

#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "platform/text/typeface.h"

/// Renders glyphs on a thread of its own, from fonts of its own, so that a frame that nobody sees,
/// drawn behind a shut curtain, need not wait for them: FreeType takes some milliseconds for each,
/// and a level's letters are a dozen or more. It renders them one after another, in the order
/// asked, and the pixels are those that the frame would have made itself.
class GlyphLoader final {
public:
    /// The weight, the character, and the rim in pixels.
    using Key = std::tuple<Font::Weight, char32_t, int>;

    GlyphLoader() = default;
    /// Waits for the glyph that is being rendered, if any.
    ~GlyphLoader();
    GlyphLoader(const GlyphLoader&) = delete;
    GlyphLoader& operator=(const GlyphLoader&) = delete;

    /// Whether the glyph has been rendered, to be taken. If it has not, it is asked for, after
    /// what was asked for before.
    bool IsReady(const Key& key);
    /// The glyph if it was asked for: waited for if it is being rendered. One that was asked for
    /// and not begun is let go, and so is not there, for the caller to render.
    std::optional<Typeface::Field> Take(const Key& key);

private:
    struct Request {
        Key key;
        enum class State { Asked, Rendering, Rendered } state = State::Asked;
        Typeface::Field field;
        std::exception_ptr failure;
    };

    void RenderAll(Typeface::Fonts& fonts);

    std::mutex mutex_;
    std::condition_variable changed_;
    /// In the order asked.
    std::list<Request> requests_;
    bool stopping_ = false;
    std::thread thread_;
};
