/*
 * Keeps one alternative out of several that share a spot. Building a group moves the pieces inside
 * its rectangle under the group's object. On creation the group reads its children once, so they
 * must be there by then, and switches every candidate off. The subscribed event then makes one
 * draw, which switches a single candidate on again.
 */
#include "game/obstacles/interactive_object_group.h"

#include "game/foundation/event_helper.h"
#include "game/level/builder/controlled_random.h"
#include "game/level/file/level_piece.h"
#include "game/obstacles/traps/cage.h"

using namespace Tamrion::Helpers;

void InteractiveObjectGroup::OnCreate() {
    for (const auto& child : sceneObject()->children()) {
        if (const auto element = child->Get<GroupableElement>())
            candidates_.push_back({element, child});
    }
    // A cage may sit below the child, so the child is what gets switched on and off, while the
    // cage is the element that is told and registered.
    for (const auto& child : sceneObject()->children()) {
        if (const auto cage = child->GetInChildren<Cage>()) candidates_.push_back({cage, child});
    }
    for (const auto& [element, object] : candidates_) {
        element->NotifyGrouped();
        object->SetActive(false);
    }
    // That is after the builder has its seed, and a frame before it fills the level.
    EventHelper::onLevelVowelsRegistered.Subscribe(this, &InteractiveObjectGroup::Choose);
}

void InteractiveObjectGroup::Choose() {
    // With no candidates at() throws, so an empty group cannot get past this line.
    const auto& [element, object] = candidates_.at(
        ControlledRandom::Range(sceneObject(), 0, static_cast<int>(candidates_.size())));
    object->SetActive(true);
    chosenElement = element;
    chosenElement->RegisterSelf();
}

void BuildGroup(const LevelPiece& piece) {
    piece.object->Add<InteractiveObjectGroup>();
    piece.Finally([piece] {
        const Rect area = Rect::FromCenter(piece.source.position, piece.source.size);
        for (const auto& [id, object] : piece.site.objects) {
            if (object != piece.object && area.Contains(piece.site.map.Find(id)->position) &&
                (object->Get<GroupableElement>() || object->GetInChildren<Cage>()))
                object->SetParent(piece.object);
        }
        if (piece.object->childCount() == 0) piece.source.Fail("there is nothing in this group");
    });
}
