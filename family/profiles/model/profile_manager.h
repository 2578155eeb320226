#pragma once

#include <functional>
#include <string_view>

#include "family/profiles/model/profile_manager_state.h"
#include "services/persistence/stateable.h"

namespace Zevrin::Profiles {

/// The children of the account that this device knows, in order, and which of them is current.
/// Children are matched by id. A change that is refused throws ProfileException and changes
/// nothing.
class IProfileManager : public ORVO::Core::IStateable<ProfileManagerState> {
public:
    virtual ProfileHandler& onAdded() = 0;
    virtual ProfileHandler& onRemoved() = 0;
    virtual ProfileHandler& onSelected() = 0;
    /// With a snapshot, after every change but SetState.
    virtual Event<const ProfileManagerState&>& onChanged() = 0;

    virtual const std::vector<ProfilePtr>& profiles() const = 0;
    /// Null if none is chosen, or the chosen one has been removed.
    virtual ProfilePtr current() const = 0;
    virtual void SetCurrent(const ProfilePtr& profile) = 0;

    virtual void Add(ProfilePtr profile) = 0;
    /// Adds the child and makes them current in one change, of which the observers hear once, so
    /// that what is stored of it never names the child without their being current.
    virtual void AddAsCurrent(ProfilePtr profile) = 0;
    virtual void Remove(ProfilePtr profile) = 0;
    /// Raises neither onRemoved nor onSelected.
    virtual void Clear() = 0;

    int count() const { return static_cast<int>(profiles().size()); }
    /// Null if there is no such child.
    ProfilePtr Get(std::string_view id) const;
    bool Contains(const IProfile& profile) const { return Get(profile.id()) != nullptr; }

    /// Gives the observer a snapshot now, and another after each change until the owner ends.
    SubscriptionId Subscribe(Ref<Object> owner,
                             std::function<void(const ProfileManagerState&)> observer);
};

/// The list itself, which holds no more children than its capacity.
class ProfileManager final : public IProfileManager {
public:
    explicit ProfileManager(int capacity) : capacity_(capacity) {}

    int capacity() const { return capacity_; }

    ProfileHandler& onAdded() override { return onAdded_; }
    ProfileHandler& onRemoved() override { return onRemoved_; }
    ProfileHandler& onSelected() override { return onSelected_; }
    Event<const ProfileManagerState&>& onChanged() override { return onChanged_; }

    const std::vector<ProfilePtr>& profiles() const override { return profiles_; }
    ProfilePtr current() const override { return Get(current_); }
    void SetCurrent(const ProfilePtr& profile) override;

    void Add(ProfilePtr profile) override;
    void AddAsCurrent(ProfilePtr profile) override;
    void Remove(ProfilePtr profile) override;
    void Clear() override;

    /// Raises nothing. The capacity doubles until the children fit, so that none is lost.
    void SetState(const ProfileManagerState& state) override;
    ProfileManagerState GetState() const override;

private:
    /// Throws where the child cannot be added.
    void CheckAddable(const IProfile& profile) const;

    int capacity_;
    std::vector<ProfilePtr> profiles_;
    std::string current_;
    ProfileHandler onAdded_, onRemoved_, onSelected_;
    Event<const ProfileManagerState&> onChanged_;
};

}  // namespace Zevrin::Profiles
