#pragma once

#include <string>

#include "family/profiles/menu/game_profile_list_view.h"

class TextInput;

namespace ZevrinFamily::Profiles::inline Menu {

/// The panel in which a parent types a new child's nickname. Each showing begins afresh.
class GameProfileCreatorView final : public orvo::ViewSystem::View {
public:
    /// With the nickname exactly as typed, and no id.
    GameProfileViewEventHandler onGameProfileValidated;
    Event<> onGameProfileCancelled;

    Ref<TextInput> input;
    Ref<Button> validate;
    Ref<Button> cancel;
    /// In UTF-16 units.
    int nicknameMaxLength = 0;

    /// It must fit, and be more than symbols.
    bool IsValidNickName(const std::string& nickname) const;
    Routine SetVisibleAnimation(bool visible) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Submit();

    std::string lastInputText_;
};

}  // namespace ZevrinFamily::Profiles::inline Menu
