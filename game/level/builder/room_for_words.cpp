// How the level builder keeps the loose letters clear of a word that is longer than its slot.

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "game/foundation/layers.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/vowel_group.h"
#include "game/level/spawners/letter_path.h"
#include "game/level/words/word.h"
#include "platform/physics/physics.h"
#include "platform/text/world_text.h"

namespace {

/// How far from a word's middle line a letter counts as lying on it.
constexpr float lineHeight = 1.5f;
/// Between a word and a letter, as they are drawn with their rims: twice a space, or the letter
/// would be read with the word.
constexpr float gap = 1;
constexpr float uprightWithin = 10;
/// How a place beside the word is looked for: from the nearest outwards, in steps.
constexpr float step = 0.25f;
constexpr float farthest = 16;
/// Ground steeper than this lets a letter slide back.
constexpr float steepestRest = 20;
/// Above the ground, so that a gentle slope does not meet its corners.
constexpr float lift = 0.2f;
constexpr float clearance = 0.1f;
/// A word with no room for its letters beside it is written smaller, but no smaller than this.
constexpr float smallestScale = 0.4f;

Rect Drawn(const Ref<Word>& word) {
    return word->textMesh()->bounds();
}

/// Where the letter, with its middle brought to `x`, would stay: on ground that holds it, up or
/// down a step from the line, and clear of the ground, of other pieces, of the zones that move
/// letters on, such as a straw's draught or water, and of the letters and words but those that
/// are still to be moved.
std::optional<Vec2> RestingPlace(const Ref<Word>& letter, float x,
                                 std::span<const Ref<Word>> toBeMoved) {
    const Rect drawn = Drawn(letter);
    const auto ground = LayerMask::Of(Layers::GROUND_LAYER);
    const float above = drawn.max.y + lineHeight + 1;
    const RayHit floor =
        Physics::Raycast({x, above}, {0, -1}, drawn.height() + 3 * lineHeight + 2, ground);
    const float flatness = glm::cos(glm::radians(steepestRest));
    if (!floor || floor.distance == 0 || floor.normal.y < flatness) return std::nullopt;

    const Vec2 middle{x, floor.point.y + lift + drawn.height() / 2};
    const auto isMoved = [&](const Ref<Collider>& collider) {
        return std::ranges::any_of(toBeMoved, [&](const Ref<Word>& word) {
            return collider->sceneObject()->IsWithin(word->sceneObject());
        });
    };
    const auto others = [&](const QueryShape& shape, LayerMask layers) {
        return !std::ranges::all_of(Physics::OverlapAll(shape, layers), isMoved);
    };
    const auto words = LayerMask::Of(Layers::WORD);
    if (others(QueryShape::Box(middle, drawn.size() + 2 * (gap - clearance)), words) ||
        others(QueryShape::Box(middle, drawn.size() + 2 * clearance), ~(words | ground)) ||
        others(QueryShape::Box(middle, drawn.size()), ground))
        return std::nullopt;
    return letter->sceneObject()->position2D() + middle - drawn.center();
}

/// Whether nothing but the ground and the word itself lies there.
bool IsClear(const Ref<Word>& word, const Rect& place) {
    const auto colliders = Physics::OverlapAll(QueryShape::Box(place.center(), place.size()),
                                               ~LayerMask::Of(Layers::GROUND_LAYER));
    return std::ranges::all_of(colliders, [&](const Ref<Collider>& collider) {
        return collider->sceneObject()->IsWithin(word->sceneObject());
    });
}

/// The loose letters on a word's line, and how far out from its middle each side is free.
class Line {
public:
    Line(const Ref<Word>& word, std::vector<Ref<Word>> letters)
        : middle_(Drawn(word).center().x), letters_(std::move(letters)) {
        const Rect taken = Drawn(word);
        freeFrom_[0] = middle_ - taken.min.x + gap;
        freeFrom_[1] = taken.max.x - middle_ + gap;
        std::ranges::sort(letters_, {}, [&](const auto& letter) {
            return glm::abs(Drawn(letter).center().x - middle_);
        });
    }

    /// Gives those too near the word that had no place either side.
    std::vector<Ref<Word>> MakeRoom() {
        std::vector<Ref<Word>> left;
        for (const int side : {0, 1}) {
            std::vector<Ref<Word>> own, tooNear;
            for (const auto& letter : letters_) {
                if (SideOf(letter) != side) continue;
                own.push_back(letter);
                if (Inner(letter, side) < freeFrom_[side]) tooNear.push_back(letter);
            }
            // Where that side holds no place for them, the other side may.
            if (!LayOut(own, side, true) && !LayOut(tooNear, 1 - side, false))
                left.insert(left.end(), tooNear.begin(), tooNear.end());
        }
        return left;
    }

    /// What lies between the nearest of its letters on either side, less the gaps, within where
    /// the word lies.
    std::pair<float, float> Between(const Rect& taken) const {
        std::pair<float, float> room{taken.min.x, taken.max.x};
        for (const auto& letter : letters_) {
            const Rect drawn = Drawn(letter);
            if (SideOf(letter) == 0)
                room.first = glm::max(room.first, drawn.max.x + gap);
            else
                room.second = glm::min(room.second, drawn.min.x - gap);
        }
        return room;
    }

private:
    int SideOf(const Ref<Word>& letter) const { return Drawn(letter).center().x < middle_ ? 0 : 1; }
    float Inner(const Ref<Word>& letter, int side) const {
        const Rect drawn = Drawn(letter);
        return side == 0 ? middle_ - drawn.max.x : drawn.min.x - middle_;
    }

    /// Puts them out in turn past where that side is free, nearest first, with the farther ones
    /// making way; `asNeeded`, only those that are in the way. If one of them finds no place, all
    /// stay where they were.
    bool LayOut(std::span<const Ref<Word>> row, int side, bool asNeeded) {
        const float outwards = side == 0 ? -1.f : 1.f;
        float freeFrom = freeFrom_[side];
        std::vector<std::pair<Ref<Word>, Vec2>> moved;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Ref<Word>& letter = row[i];
            if (asNeeded && Inner(letter, side) >= freeFrom) break;
            const float half = Drawn(letter).width() / 2;
            std::optional<Vec2> place;
            for (float out = freeFrom + half; !place && out < freeFrom + half + farthest;
                 out += step)
                place = RestingPlace(letter, middle_ + outwards * out, row.subspan(i));
            if (!place) {
                for (const auto& [back, from] : moved) back->sceneObject()->SetPosition(from);
                return false;
            }
            moved.emplace_back(letter, letter->sceneObject()->position2D());
            letter->sceneObject()->SetPosition(*place);
            freeFrom = Inner(letter, side) + Drawn(letter).width() + gap;
        }
        freeFrom_[side] = glm::max(freeFrom_[side], freeFrom);
        return true;
    }

    float middle_;
    std::vector<Ref<Word>> letters_;
    float freeFrom_[2];
};

}  // namespace

void LevelBuilder::MakeRoomFor(const std::vector<Ref<Word>>& slots) const {
    for (const auto& slot : slots) {
        if (!slot || glm::abs(Math::DeltaAngle(0, slot->sceneObject()->angle())) > uprightWithin)
            continue;
        const float height = slot->sceneObject()->position().y;
        std::vector<Ref<Word>> near;
        for (const auto& group : vowelsGroups_) {
            for (const auto& vowel : group->vowels()) {
                if (!vowel->Get<FollowCurve>() &&
                    glm::abs(vowel->sceneObject()->position().y - height) < lineHeight)
                    near.push_back(vowel);
            }
        }
        Line line(slot, near);
        if (line.MakeRoom().empty()) continue;
        // A ledge too short for the word and its letters: the word is written smaller, and moved
        // as little as it must to fill the room between them if nothing else lies there, or else
        // keeps its place and the room on its narrower side.
        const Rect taken = Drawn(slot);
        const auto [from, to] = line.Between(taken);
        const float smallest = smallestScale * taken.width();
        float width = glm::clamp(to - from, smallest, taken.width());
        float middle = glm::clamp(taken.center().x, from + width / 2,
                                  glm::max(to - width / 2, from + width / 2));
        if (!IsClear(slot, Rect::FromCenter({middle, taken.center().y}, {width, taken.height()}))) {
            middle = taken.center().x;
            width = glm::clamp(2 * glm::min(middle - from, to - middle), smallest, taken.width());
        }
        slot->SetFontSize(slot->textMesh()->fontSize() * width / taken.width());
        slot->sceneObject()->Translate(Vec3(middle - Drawn(slot).center().x, 0, 0));
    }
}
