/*
 * Builds the play field for a word in a chain of steps: boxes are measured, slots placed on them,
 * crystals made for the slots and, when all are loose, shuffled. The steps share their results
 * through State and each notifies the event on which the next one starts, so a later step can rely
 * on the earlier lists being filled. Entry i of letterBounds, slots and pieces belongs to
 * character i. The walls and the record of opened words stand beside this chain.
 */
#include "game/books/jigsaw/jigsaw_setup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/books/jigsaw/crystal_templates.h"
#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_slot.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/jigsaw/text_reader.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/report/report_manager.h"
#include "game/save/save_manager.h"
#include "platform/async/wait.h"
#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/text/unicode.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/elements.h"

namespace Tumo::Jigsaw::V2 {
namespace {

// In UI units.
constexpr float widestWord = 1120, largestFont = 140;
constexpr Vec2 plateMargin{48, 30};
constexpr float wallThickness = 400;

void DestroyChildren(const SceneObject& parent) {
    for (const auto& child : parent.children()) child->DestroyNow();
}

}  // namespace

void TextSetter::Register() {
    parent->On(JigsawEvent::OnPuzzleChanged).Subscribe(this, &TextSetter::CalculateLetterBounds);
}

// Works in two passes: the first adds up the widths at the crystals' own font size, the second
// lays out the boxes at the scale found from them. It appends to letterBounds, which SetWord has
// emptied.
void TextSetter::CalculateLetterBounds() {
    Vec2 size{};
    for (const char32_t character : state->puzzle) {
        const Vec2 box = JigsawCrystalData::SizeOf(character);
        size = {size.x + box.x, box.y};
    }
    // The smaller ratio wins, so neither the font nor the width passes its limit. A word 2240 wide
    // may take at most 1120 / 2240 = 0.5. The floor of 1 keeps an empty word from dividing by
    // zero.
    const float scale =
        std::min(largestFont / JigsawCrystalData::fontSize, widestWord / std::max(size.x, 1.f));
    state->fontSize = JigsawCrystalData::fontSize * scale;
    plate->SetSize(size * scale + plateMargin * 2.f);

    Vec2 corner = plate->anchoredPosition() - size * scale / 2.f;
    for (const char32_t character : state->puzzle) {
        state->letterBounds.push_back(
            Rect::FromCorner(corner, JigsawCrystalData::SizeOf(character) * scale));
        corner.x = state->letterBounds.back().max.x;
    }
    parent->Notify(JigsawEvent::OnTextUpdated);
}

void LetterSpawner::Register() {
    parent->On(JigsawEvent::OnTextUpdated).Subscribe(this, [this] {
        StartRoutine(WaitForTransition());
    });
}

Routine LetterSpawner::WaitForTransition() {
    while (TransitionManager::instance && TransitionManager::instance->IsActive())
        co_await NextFrame();
    Spawn();
}

void LetterSpawner::Spawn() {
    Assemble([this] {
        for (int i = 0; i < state->length(); i++) {
            const char32_t character = state->puzzle[i];
            const Rect& box = state->letterBounds[i];
            const auto object = AddRect(sceneObject(), Unicode::Encode(character),
                                        Place::Center(box.size(), box.center()))
                                    ->sceneObject();
            if (!state->given[i]) {
                AddImage(object, "Hollow", Place::Fill(Margins::All(4)),
                         {.sprite = "ui/widgets/row",
                          .color = Color::white.WithAlpha(0.22f),
                          .pickable = false});
            }
            const auto slot = object->Add<JigsawSlot>(state, i);
            // JigsawSlot::OnCreate paints this label, so it has to be set before that runs.
            slot->graphic = AddCrystalLetter(object, character, state->fontSize);
            object->Add<ReadableLetter>(character);
            state->slots.push_back(slot);
        }
    });
    parent->Notify(JigsawEvent::OnLetterSlotsSpawned);
}

void LetterSpawner::CleanUp() {
    // Without this, a puzzle closed during the transition would still get its slots afterwards.
    StopAllRoutines();
    DestroyChildren(*sceneObject());
}

void CrystalSpawner::Register() {
    parent->On(JigsawEvent::OnLetterSlotsSpawned).Subscribe(this, &CrystalSpawner::Spawn);
}

void CrystalSpawner::Spawn() {
    const auto crystalData = Resources::Load<JigsawCrystalData>(JigsawCrystalData::resource);
    // Entries for given letters stay null, so readers of the list have to test for that.
    state->pieces.resize(state->length());
    for (int i = 0; i < state->length(); i++) {
        if (state->given[i]) continue;
        const auto object = SpawnCrystal(crystalData->Get(state->puzzle[i], state->language),
                                         state->letterBounds[i]);
        if (!object) continue;
        const auto crystal = state->pieces[i] = object->Get<JigsawCrystal>();
        crystal->ReceiveState(state);
        // With a window of 1, no groups and nothing given, the first crystal stays loose and all
        // later ones are parked.
        if (state->ShouldBeParked(i)) state->slots[i]->Park(crystal);
    }
    parent->Notify(JigsawEvent::OnCrystalsSpawned);
}

Ref<SceneObject> CrystalSpawner::SpawnCrystal(const Template& crystal, const Rect& box) {
    if (!crystal) return {};
    const auto object = crystal.Instantiate(sceneObject());
    const Rect own = UiRect::Of(object)->rect();
    const Vec2 size = own.size() * Vec2(object->localScale());
    object->SetLocalPosition(
        Vec3(box.center() - own.center() * Vec2(object->localScale()), object->localPosition().z));
    // A box of 100 by 120 and a crystal of 50 by 80 give the ratios 2 and 1.5, and 2 is taken.
    const float fit = std::max(box.width() / size.x, box.height() / size.y);
    if (const auto scaler = object->Get<LetterScaler>()) {
        scaler->ScaleTo(Vec2(fit));
    } else {
        object->SetLocalScale(fit);
    }
    return object;
}

void CrystalSpawner::CleanUp() {
    DestroyChildren(*sceneObject());
}

void CrystalJumbler::Register() {
    parent->On(JigsawEvent::OnCrystalsSpawned).Subscribe(this, &CrystalJumbler::Jumble);
}

void CrystalJumbler::Jumble() {
    // A window at least as long as the word parks nothing: with a window of 3, a word of 3 is
    // jumbled and a word of 4 is not. Moving a parked crystal would take it off its slot.
    if (state->maxSpawnCount < state->length()) return;
    std::vector<Vec2> places;
    for (int i = 0; i < state->length(); i++) {
        if (state->pieces[i]) places.push_back(state->letterBounds[i].center());
    }
    Random::Fresh().Shuffle(places);
    auto place = places.begin();
    for (const auto& piece : state->pieces) {
        // Places and pieces are picked by the same test, so there is exactly one place for each
        // piece.
        if (piece) piece->sceneObject()->SetLocalPosition(*place++);
    }
}

void JigsawBounds::Register() {
    state->bounds = this;
}

void JigsawBounds::OnCreate() {
    // The walls are laid out from the rectangle's edges, so they are rebuilt whenever it changes
    // size.
    Get<UiRect>()->onResized.Subscribe(this, &JigsawBounds::SpawnColliders);
    SpawnColliders();
}

void JigsawBounds::SpawnColliders() {
    DestroyChildren(*sceneObject());
    const Rect inner = Get<UiRect>()->rect();
    const Rect outer = inner.Grown(wallThickness);
    const auto addWall = [this](const char* name, const Rect& wall) {
        AddRect(sceneObject(), name, {})
            ->sceneObject()
            ->Add<BoxCollider>(wall.size(), wall.center());
    };
    // Each wall runs the full outer length of its side, so that neighbours overlap at the corners
    // and leave no gap.
    addWall("Left", {outer.min, {inner.min.x, outer.max.y}});
    addWall("Right", {{inner.max.x, outer.min.y}, outer.max});
    addWall("Up", {{outer.min.x, inner.max.y}, outer.max});
    addWall("Down", {outer.min, {outer.max.x, inner.min.y}});
}

void JigsawStatistics::Register() {
    parent->On(JigsawEvent::OnPuzzleChanged).Subscribe(this, &JigsawStatistics::Record);
}

void JigsawStatistics::Record() {
    // Leaves before the profile is touched, so a test word changes neither the report nor the
    // saved list.
    if (state->isDebugWord) return;
    const std::string word = Unicode::Encode(state->puzzle);
    const auto profile = SaveManager::currentProfile();
    ReportManager::UpdateWordsPlayedWith(word);
    profile->book.lastPuzzledWords.push_back(word);
    profile->Save();
}

}  // namespace Tumo::Jigsaw::V2
