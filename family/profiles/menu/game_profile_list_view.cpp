/*
 * Fills the fixed slots from the list of children. SetProfiles can be called again at any time: it
 * reuses the profile buttons it finds, rebuilds the create button, and switches off the slots left
 * empty. Clicks pass from each button through the view's own events.
 */
#include "family/profiles/menu/game_profile_list_view.h"

#include <array>

#include "platform/core/log.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"

namespace ZevrinFamily::Profiles::inline Menu {
namespace {

constexpr std::array portraits{"dora", "zivu", "dovo", "zevo", "duvu", "zedor"};

void Empty(const Ref<SceneObject>& slot) {
    for (const Ref<SceneObject>& child : slot->children()) child->DestroyNow();
}

}  // namespace

void GameProfileButton::OnCreate() {
    // Hands out a copy, since a handler may cause a new listing, and SetProfile would then
    // overwrite profile_ while it is being read.
    button->onClick.Subscribe(this, [this] { onClicked.Raise(ProfileViewData(profile_)); });
}

void GameProfileButton::SetProfile(ProfileViewData profile, std::size_t place) {
    profile_ = std::move(profile);
    text->SetText(profile_.nickname);
    // Wraps round after six: place 7 gives 7 % 6 = 1, "zivu".
    portrait->SetSprite(std::string("verozeros/portraits/") + portraits[place % portraits.size()]);
}

void GameProfileListView::SetProfiles(const std::vector<ProfileViewData>& profiles) {
    if (profiles.size() > slots.size())
        Log::Error("More profiles ({}) than slots ({})", profiles.size(), slots.size());

    // With four slots and two children, slots 0 and 1 get profile buttons, slot 2 the create
    // button, and slot 3 is emptied and switched off. Four children leave no slot for creation.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Ref<SceneObject>& slot = slots[i];
        if (i < profiles.size()) {
            ProfileButtonIn(slot)->SetProfile(profiles[i], i);
        } else {
            Empty(slot);
        }
        if (i == profiles.size() && creationEnabled) {
            gameProfileCreateButtonTemplate.Instantiate(slot)->Get<Button>()->onClick.Subscribe(
                this, [this] { onGameProfileCreationRequest.Raise(); });
        }
        slot->SetActive(slot->childCount() > 0);
    }
}

// Subscribes only when it makes a button. Doing so for a kept one too would raise each click
// several times.
Ref<GameProfileButton> GameProfileListView::ProfileButtonIn(const Ref<SceneObject>& slot) {
    if (const auto kept = slot->GetInChildren<GameProfileButton>(Inactive::Include)) return kept;
    // The slot may still hold the create button from a shorter list.
    Empty(slot);
    const auto button = gameProfileLaunchButtonTemplate.Instantiate(slot)->Get<GameProfileButton>();
    button->onClicked.Subscribe(
        this, [this](const ProfileViewData& profile) { onGameProfileClicked.Raise(profile); });
    return button;
}

}  // namespace ZevrinFamily::Profiles::inline Menu
