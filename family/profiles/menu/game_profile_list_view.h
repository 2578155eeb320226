#pragma once

#include <string>
#include <vector>

#include "platform/scene/template.h"
#include "services/views/view.h"

class Button;
class Image;
class Label;

namespace ZevrinFamily::Profiles::inline Menu {

/// What the menu shows of a child.
struct ProfileViewData {
    std::string id;
    std::string nickname;
};

using GameProfileViewEventHandler = Event<const ProfileViewData&>;

/// One child's button. A child who cannot read finds it by its portrait.
class GameProfileButton final : public Behaviour {
public:
    GameProfileViewEventHandler onClicked;
    Ref<Button> button;
    Ref<Label> text;
    Ref<Image> portrait;

    const ProfileViewData& profile() const { return profile_; }
    /// The portrait goes by the child's place in the family, so no two are alike.
    void SetProfile(ProfileViewData profile, std::size_t place);

private:
    void OnCreate() override;

    ProfileViewData profile_;
};

/// The children's buttons in fixed slots, and the create button in the next one if there is room.
class GameProfileListView final : public orvo::ViewSystem::View {
public:
    GameProfileViewEventHandler onGameProfileClicked;
    Event<> onGameProfileCreationRequest;

    /// Their roots have a GameProfileButton and a Button.
    Template gameProfileLaunchButtonTemplate;
    Template gameProfileCreateButtonTemplate;
    /// In the order shown. An empty one is switched off.
    std::vector<Ref<SceneObject>> slots;
    /// Takes effect when the profiles are next set.
    bool creationEnabled = true;

    void SetProfiles(const std::vector<ProfileViewData>& profiles);

private:
    Ref<GameProfileButton> ProfileButtonIn(const Ref<SceneObject>& slot);
};

}  // namespace ZevrinFamily::Profiles::inline Menu
