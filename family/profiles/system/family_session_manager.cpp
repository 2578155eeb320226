/*
 * Runs the game's commands around a child's play session, whose presence marks the child as
 * playing. Start sets it before its command, Reload replaces it after, and Quit clears it after.
 * The manager gives each session a copy of the command pointers, so the sessions share the
 * commands themselves.
 */
#include "family/profiles/system/family_session_manager.h"

namespace ZevrinFamily::Profiles {
namespace {

using namespace Zevrin::Profiles;

class CommandSession final : public ProfileSession {
public:
    CommandSession(ProfilePtr profile, SessionCommands commands)
        : ProfileSession(std::move(profile)), commands_(std::move(commands)) {}

    Task<PlaySessionPtr> Start() override {
        // Kept in a local, so the caller gets the play session begun here even if another has
        // taken its place while the command ran.
        const PlaySessionPtr started = BeginPlaySession();
        co_await commands_.startProfile->Execute();
        co_return started;
    }

    Task<PlaySessionPtr> Reload() override {
        if (!playSession()) throw InvalidOperationError("no play session");
        co_await commands_.reloadProfile->Execute();
        // A child who has left meanwhile must not count as playing beside the next one.
        co_return playSession() ? BeginPlaySession() : nullptr;
    }

    Task<PlaySessionPtr> Quit() override {
        // Until this has finished the child still counts as playing, and a throw skips the
        // clearing below.
        co_await commands_.quitProfile->Execute();
        co_return SwapPlaySession(nullptr);
    }

    Task<PlaySessionPtr> TearDown() override {
        if (commands_.tearDownProfile) co_await commands_.tearDownProfile->Execute();
        // Reached only once the command, if there is one, has completed without throwing.
        co_return co_await ProfileSession::TearDown();
    }

private:
    PlaySessionPtr BeginPlaySession() {
        SwapPlaySession(std::make_shared<ProfilePlaySession>(profile()));
        return playSession();
    }

    SessionCommands commands_;
};

}  // namespace

ProfileSessionManager::ProfileSessionManager(std::shared_ptr<IProfileManager> profileManager,
                                             SessionCommands commands)
    : Zevrin::Profiles::ProfileSessionManager(std::move(profileManager)),
      commands_(std::move(commands)) {}

SessionPtr ProfileSessionManager::CreateProfileContext(const ProfilePtr& profile) {
    return std::make_shared<CommandSession>(profile, commands_);
}

}  // namespace ZevrinFamily::Profiles
