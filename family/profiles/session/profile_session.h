#pragma once

#include <memory>
#include <optional>

#include "family/profiles/model/profile.h"
#include "platform/async/task.h"
#include "platform/calendar/date_time.h"

namespace Zevrin::Profiles::inline Session {

class IProfilePlaySession {
public:
    virtual ~IProfilePlaySession() = default;

    /// False while paused.
    virtual bool isPlaying() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

using PlaySessionPtr = std::shared_ptr<IProfilePlaySession>;

/// One stretch of a child's play. It begins when it is made, and measures the time not paused.
class ProfilePlaySession final : public IProfilePlaySession {
public:
    explicit ProfilePlaySession(ProfilePtr profile) : profile(std::move(profile)) {}

    const ProfilePtr profile;
    const DateTime startDateTime = DateTime::UtcNow();

    TimeSpan elapsed() const { return stopwatch_ ? earlier_ + stopwatch_->elapsed() : earlier_; }

    bool isPlaying() const override { return stopwatch_.has_value(); }
    void Pause() override {
        earlier_ = elapsed();
        stopwatch_.reset();
    }
    void Resume() override {
        if (!stopwatch_) stopwatch_.emplace();
    }

private:
    std::optional<Stopwatch> stopwatch_{std::in_place};
    TimeSpan earlier_;
};

/// The framework's handle on playing as one child. Make one with std::make_shared.
class IProfileSession : public Object {
public:
    virtual const ProfilePtr& profile() const = 0;
    /// Null while the child is not in the game.
    virtual const PlaySessionPtr& playSession() const = 0;

    /// These two give the new, running play session.
    virtual Task<PlaySessionPtr> Start() = 0;
    virtual Task<PlaySessionPtr> Reload() = 0;
    /// These two give the play session that they ended, if any. Quit also leaves the game.
    virtual Task<PlaySessionPtr> Quit() = 0;
    virtual Task<PlaySessionPtr> TearDown() = 0;

    bool IsPlaying() const { return playSession() && playSession()->isPlaying(); }
};

using SessionPtr = std::shared_ptr<IProfileSession>;

/// The base of sessions: a subclass says what entering and leaving the game means.
class ProfileSession : public IProfileSession {
public:
    const ProfilePtr& profile() const final { return profile_; }
    const PlaySessionPtr& playSession() const final { return playSession_; }

    Task<PlaySessionPtr> TearDown() override {
        return Task<PlaySessionPtr>::Completed(SwapPlaySession(nullptr));
    }

protected:
    explicit ProfileSession(ProfilePtr profile) : profile_(std::move(profile)) {}

    /// Gives the previous one.
    PlaySessionPtr SwapPlaySession(PlaySessionPtr next) {
        return std::exchange(playSession_, std::move(next));
    }

private:
    ProfilePtr profile_;
    PlaySessionPtr playSession_;
};

}  // namespace Zevrin::Profiles::inline Session
