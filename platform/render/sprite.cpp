/*
 * Looks up sprites, answers questions about their pictures, and adds them to meshes as plain,
 * smooth, tiled, sliced or partly filled quads. A sprite is a shared pointer to its data, and a
 * null one reads as a shared empty record, so the getters need no checks of their own. Alpha,
 * opacity and outlines are worked out on first request and stored in that shared data. The mesh
 * methods work in shares from 0 to 1, applied alike to the target rectangle and the texture
 * rectangle, which keeps picture and shape in step.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/render/atlas.h"
#include "platform/render/texture.h"

namespace {

using Outline = std::vector<Vec2>;

/// Outlines are traced on a grid of at most this many cells a side, and may stray by so many cells.
constexpr int outlineGrid = 128;
constexpr float outlineTolerance = 1.5f;

const Sprite::Data& OrEmpty(const std::shared_ptr<const Sprite::Data>& data) {
    // The outlines are already set, though empty, so tracing never starts on this shared record.
    // The texture rectangle covers a whole texture with v running downwards, and FromTexture
    // borrows it.
    static const Sprite::Data empty{.uv = {{0, 1}, {1, 0}}, .outlines = std::vector<Outline>()};
    return data ? *data : empty;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Adds the points needed to follow `loop` from one index up to, and without, another.
void Simplify(const Outline& loop, std::size_t from, std::size_t to, Outline& kept) {
    // The end index may equal the loop's size, which wraps round to the first point.
    const Vec2 direction = Math::Normalized(loop[to % loop.size()] - loop[from]);
    std::size_t farthest = from;
    // Starting at the tolerance means that a nearer point is never chosen, and the stretch then
    // collapses to its first point.
    float greatest = outlineTolerance;
    for (std::size_t i = from + 1; i < to; ++i) {
        const float distance = std::abs(Cross(direction, loop[i] - loop[from]));
        if (distance > greatest) std::tie(farthest, greatest) = std::pair(i, distance);
    }
    if (farthest == from) return kept.push_back(loop[from]);
    Simplify(loop, from, farthest, kept);
    Simplify(loop, farthest, to, kept);
}

/// The anticlockwise loops round the opaque cells, in cells. Holes are left out.
std::vector<Outline> Trace(const Sprite& sprite, int columns, int rows) {
    // Cells beyond the grid have alpha 0, so shapes that touch the picture's border are closed
    // there too.
    const auto opaque = [&](int x, int y) {
        return sprite.AlphaAt((Vec2(x, y) + 0.5f) / Vec2(columns, rows)) >= 0.5f;
    };
    using Corner = std::pair<int, int>;
    // Edges by their starting corner, each with its opaque cell on the left. Two can leave the
    // same corner where opaque cells touch diagonally, hence a multimap.
    std::multimap<Corner, Corner> edges;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!opaque(x, y)) continue;
            if (!opaque(x, y - 1)) edges.insert({{x, y}, {x + 1, y}});
            if (!opaque(x + 1, y)) edges.insert({{x + 1, y}, {x + 1, y + 1}});
            if (!opaque(x, y + 1)) edges.insert({{x + 1, y + 1}, {x, y + 1}});
            if (!opaque(x - 1, y)) edges.insert({{x, y + 1}, {x, y}});
        }
    }

    std::vector<Outline> outlines;
    while (!edges.empty()) {
        Outline loop;
        float area = 0;
        for (auto edge = edges.begin(); edge != edges.end();) {
            // Copies, because the edge is erased before its end is looked up.
            const auto [from, to] = *edge;
            loop.emplace_back(from.first, from.second);
            // Sums to twice the signed area. Holes run clockwise and come out negative.
            area += Cross(loop.back(), Vec2(to.first, to.second));
            edges.erase(edge);
            edge = edges.find(to);
        }
        Outline kept;
        // Done in two halves because a whole loop starts and ends at the same point, which gives
        // no direction to measure from.
        Simplify(loop, 0, loop.size() / 2, kept);
        Simplify(loop, loop.size() / 2, loop.size(), kept);
        // Specks vanish here: a single opaque cell has four corners, of which simplifying keeps
        // two.
        if (area > 0 && kept.size() >= 3) outlines.push_back(std::move(kept));
    }
    return outlines;
}

/// `share` runs from (0, 0) at `min` to (1, 1) at `max`.
Vec2 At(const Rect& rect, Vec2 share) {
    return rect.min + rect.size() * share;
}
Rect Part(const Rect& rect, const Rect& share) {
    return {At(rect, share.min), At(rect, share.max)};
}

}  // namespace

Sprite::Sprite(std::string_view path) : data_(Atlas::Find(path)) {
    if (!data_) throw ArgumentError(fmt::format("There is no sprite \"{}\"", path));
}

// Unlike the constructor, gives an empty sprite for an unknown path instead of throwing.
Sprite Sprite::Find(std::string_view path) {
    Sprite sprite;
    sprite.data_ = Atlas::Find(path);
    return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    Sprite sprite;
    if (!texture) return sprite;
    AtlasEntry entry{.width = texture->width(), .height = texture->height(), .solidEdge = true};
    entry.unitsWide = entry.width;
    entry.unitsHigh = entry.height;
    // The size was read above, before the texture is moved away. The entry's file stays empty,
    // which sends AlphaAt to the texture and makes IsOpaque answer false.
    sprite.data_ = std::make_shared<Data>(
        Data{.entry = entry, .texture = std::move(texture), .uv = sprite.uv()});
    return sprite;
}

const std::string& Sprite::path() const {
    return OrEmpty(data_).entry.path;
}
std::string Sprite::name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path().substr(path().rfind('/') + 1);
}
const std::shared_ptr<Texture>& Sprite::texture() const {
    return OrEmpty(data_).texture;
}
bool Sprite::repeats() const {
    return OrEmpty(data_).entry.repeats();
}
Rect Sprite::uv() const {
    return OrEmpty(data_).uv;
}

Vec2 Sprite::size() const {
    const AtlasEntry& entry = OrEmpty(data_).entry;
    return {entry.unitsWide, entry.unitsHigh};
}

Vec2 Sprite::pivot() const {
    const AtlasEntry& entry = OrEmpty(data_).entry;
    return {entry.pivotX, entry.pivotY};
}

Vec4 Sprite::border() const {
    const AtlasEntry& entry = OrEmpty(data_).entry;
    // Low sides first, then high ones: AddSlicedTo relies on this order.
    return {entry.left, entry.bottom, entry.right, entry.top};
}

Rect Sprite::bounds() const {
    const Vec2 worldSize = size() / unitsPerWorldUnit;
    // Puts the pivot at the origin: a 2 by 1 sprite with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    return Rect::FromCorner(-pivot() * worldSize, worldSize);
}

float Sprite::AlphaAt(Vec2 point) const {
    // Written as a negated range test so that NaN counts as outside as well.
    if (!data_ || !(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1)) return 0;
    const AtlasEntry& entry = data_->entry;
    const int x = std::min(static_cast<int>(point.x * entry.width), entry.width - 1);
    // Rows run from the top while y runs upwards, so y = 1 is row 0. The limit catches y = 0,
    // which would land one row past the end.
    const int y = std::min(static_cast<int>((1 - point.y) * entry.height), entry.height - 1);
    if (entry.file.empty()) return data_->texture->PixelAt(x, y).a;
    if (data_->alpha.empty()) data_->alpha = Atlas::ReadAlpha(entry);
    return data_->alpha[y * entry.width + x] / 255.f;
}

bool Sprite::IsOpaque() const {
    if (!data_ || data_->entry.file.empty()) return false;
    if (!data_->opaque) {
        // Read once, and not kept: a repeating picture is usually large.
        std::vector<std::uint8_t> read;
        const std::vector<std::uint8_t>& alpha =
            data_->alpha.empty() ? (read = Atlas::ReadAlpha(data_->entry)) : data_->alpha;
        // An empty read counts as not opaque.
        data_->opaque = !alpha.empty() &&
                        std::ranges::all_of(alpha, [](std::uint8_t value) { return value == 255; });
    }
    return *data_->opaque;
}

const std::vector<Outline>& Sprite::outlines() const {
    const Data& data = OrEmpty(data_);
    if (!data.outlines) {
        // A picture smaller than the grid gets one cell per pixel.
        const int columns = std::min(data.entry.width, outlineGrid);
        const int rows = std::min(data.entry.height, outlineGrid);
        data.outlines = Trace(*this, columns, rows);
        for (Outline& outline : *data.outlines) {
            for (Vec2& point : outline) point = At(bounds(), point / Vec2(columns, rows));
        }
    }
    return *data.outlines;
}

void Sprite::AddTo(Mesh& mesh, const Rect& rect, Color color) const {
    mesh.AddQuad(rect, uv(), color);
}

void Sprite::AddSmoothTo(Mesh& mesh, const Rect& rect, Color color) const {
    if (!data_ || data_->entry.solidEdge || repeats()) return AddTo(mesh, rect, color);
    // Half the padding round the picture in the atlas, as a share of the picture. Growing both
    // rectangles by it leaves the picture in place and takes in that margin.
    const Vec2 margin = AtlasEntry::padding / 2.f / Vec2(data_->entry.width, data_->entry.height);
    const Rect grown{-margin, 1.f + margin};
    mesh.AddQuad(Part(rect, grown), Part(uv(), grown), color);
}

void Sprite::AddTiledTo(Mesh& mesh, const Rect& rect, Color color, Vec2 tileSize) const {
    if (!data_ || tileSize.x <= 0 || tileSize.y <= 0) return AddTo(mesh, rect, color);
    // May be fractional: 2.5 tiles give two whole quads and one that shows the first half of the
    // picture.
    const Vec2 count = glm::abs(rect.size()) / tileSize;
    // Along an axis on which the texture wraps, one quad holds all the copies.
    const Vec2 step(data_->entry.repeatsX ? count.x : 1, data_->entry.repeatsY ? count.y : 1);
    for (float y = 0; y < count.y; y += step.y) {
        for (float x = 0; x < count.x; x += step.x) {
            const Vec2 from(x, y), to = glm::min(from + step, count);
            // On a wrapping axis the texture share goes past 1, up to the number of copies.
            mesh.AddQuad(Part(rect, {from / count, to / count}), Part(uv(), {{}, to - from}),
                         color);
        }
    }
}

void Sprite::AddSlicedTo(Mesh& mesh, const Rect& rect, Color color, float borderScale) const {
    const Vec2 low(border().x, border().y), high(border().z, border().w);
    if (low + high == Vec2{}) return AddTo(mesh, rect, color);
    const Vec2 room = glm::abs(rect.size());
    // The cuts below divide by the room.
    if (room.x == 0 || room.y == 0) return;

    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 10 and 10 in a room of 10 bring a scale of 1 down to 0.5.
        if (const float sum = low[axis] + high[axis]; sum > 0)
            scale = std::min(scale, room[axis] / sum);
    }
    // The same four cuts twice, as shares of the rectangle and of the sprite. Only the first take
    // the scale, so corners are resized but never cropped.
    const Vec2 cuts[] = {Vec2(0), low * scale / room, 1.f - high * scale / room, Vec2(1)};
    const Vec2 sources[] = {Vec2(0), low / size(), 1.f - high / size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) {
                return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            // Skips missing borders, and the middle where the borders fill all the room.
            if (cell(cuts).width() <= 0 || cell(cuts).height() <= 0) continue;
            mesh.AddQuad(Part(rect, cell(cuts)), Part(uv(), cell(sources)), color);
        }
    }
}

void Sprite::AddFilledTo(Mesh& mesh, const Rect& rect, Color color, const Fill& fill) const {
    // Catches NaN along with zero and below.
    if (!(fill.amount > 0)) return;
    if (fill.amount >= 1) return AddTo(mesh, rect, color);

    if (fill.method != Fill::Method::Radial) {
        const int axis = fill.method == Fill::Method::Horizontal ? 0 : 1;
        Rect share{Vec2(0), Vec2(1)};
        if (fill.reversed) {
            share.min[axis] = 1 - fill.amount;
        } else {
            share.max[axis] = fill.amount;
        }
        // The same share on both sides crops the picture instead of squeezing it.
        return mesh.AddQuad(Part(rect, share), Part(uv(), share), color);
    }

    // A fan from the middle, with a spoke to each corner that the sweep passes.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const float turn = fill.reversed ? 1 : -1;
    const auto add = [&](Vec2 share) {
        mesh.vertices.push_back({Vec3(At(rect, share), 0), At(uv(), share), color});
    };
    const auto addSpoke = [&](float swept) {
        const Vec2 ray = Math::Rotated({1, 0}, fill.startAngle + turn * swept);
        // Stretches the ray until its longer part is 0.5, which puts it on the edge of the unit
        // square: 45 degrees gives the corner (1, 1).
        add(0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const float sweep = fill.amount * 360;
    add(Vec2(0.5f));
    addSpoke(0);
    // Corners lie at 45 degrees and every 90 after. Starting at 90 and sweeping clockwise by half,
    // spokes fall at 0, 45, 135 and 180. Without the corner spokes, the triangles would cut the
    // corners off.
    for (float corner = Math::Repeat(turn * (45 - fill.startAngle), 90); corner < sweep;
         corner += 90) {
        addSpoke(corner);
    }
    addSpoke(sweep);
    for (std::uint32_t i = first + 2; i < mesh.vertices.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, i - 1, i});
    }
}
