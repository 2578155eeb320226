/*
 * Exercises the list of children and the sessions that run on top of it. The first two tests
 * collect what subscribers of a ProfileManager are told, and so fix the order and number of
 * notifications; the third takes stored text in and out again. The last puts a session manager
 * with minimal sessions over such a list and follows the clock of one play session.
 */
#include "family/profiles/session/profile_session_manager.h"
#include "platform/storage/json.h"
#include "tests/harness/app_test.h"

using namespace Zevrin::Profiles;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// A new object comes back on each call, so passing Child("1") again shows that the manager goes by
// the id. What current() returns is the object first added, with its nickname.
ProfilePtr Child(const char* id, const char* nickname = "") {
    return std::make_shared<Profile>(id, nickname);
}

using ProfileManagerTest = AppTest;

TEST_F(ProfileManagerTest, RefusesWhatDoesNotFitAndTellsOnlyOfRealChanges) {
    ProfileManager manager(2);
    std::vector<std::string> stored;
    manager.Subscribe(AppLifetime(), [&](const ProfileManagerState& state) {
        stored.push_back(fmt::format("{} {}", state.profiles.size(), state.current));
    });
    const auto refusal = [](const char* text) {
        return ThrowsMessage<ProfileException>(StrEq(text));
    };

    manager.Add(Child("1", "Åsa"));
    // The id alone makes this a duplicate. The braces must reach the message unchanged, which they
    // would not if the nickname were itself read as a format string.
    EXPECT_THAT([&] { manager.Add(Child("1", "{Bo}")); },
                refusal("Profile(1, {Bo}) has already been added"));
    manager.Add(Child("2"));
    EXPECT_THAT([&] { manager.Add(Child("3")); },
                refusal("Profile(3, ) would provoke an excess of capacity"));
    EXPECT_THAT([&] { manager.SetCurrent(Child("3")); }, refusal("Profile(3, ) not added"));
    manager.SetCurrent(Child("1"));
    manager.SetCurrent(Child("1"));
    EXPECT_EQ(manager.current()->nickname, "Åsa");
    // Removing the current child leaves its id in the state, hence the last entry "1 1", while
    // current() finds nobody. The entry "0 " comes from subscribing; neither the refusals nor the
    // repeated SetCurrent adds one.
    manager.Remove(Child("1"));

    EXPECT_FALSE(manager.current());
    EXPECT_THAT(stored, ElementsAre("0 ", "1 ", "2 ", "2 1", "1 1"));
}

TEST_F(ProfileManagerTest, AChildAddedAsCurrentIsToldOfOnceAndAlreadyCurrent) {
    ProfileManager manager(2);
    std::vector<std::string> told;
    manager.Subscribe(AppLifetime(), [&](const ProfileManagerState& state) {
        told.push_back(fmt::format("{} {}", state.profiles.size(), state.current));
    });
    manager.onAdded().Subscribe(
        AppLifetime(), [&](const ProfilePtr& child) { told.push_back("added " + child->id()); });
    manager.onSelected().Subscribe(
        AppLifetime(), [&](const ProfilePtr& child) { told.push_back("selected " + child->id()); });

    manager.AddAsCurrent(Child("1"));
    manager.Add(Child("2"));
    // A duplicate, then one child too many for a capacity of 2: both throw before anybody is
    // added, selected or told.
    EXPECT_THROW(manager.AddAsCurrent(Child("2")), ProfileException);
    EXPECT_THROW(manager.AddAsCurrent(Child("3")), ProfileException);

    EXPECT_EQ(manager.current()->id(), "1");
    EXPECT_THAT(told, ElementsAre("0 ", "added 1", "selected 1", "1 1", "added 2", "2 1"));
}

TEST_F(ProfileManagerTest, AStoredListComesBackWholeEvenIfItIsTooLong) {
    const std::string text =
        R"({"profiles":[{"id":"7","nickname":"Åsa","data":[]},{"id":"8","nickname":"Bo","data":[]}],"current":"8","capacity":0})";
    // Room for 1, yet two children are taken in: the limit holds for Add, not for restoring, and
    // the stored capacity of 0 is written back as it was.
    ProfileManager manager(1);

    manager.SetState(ReadJson<ProfileManagerState>(text));

    EXPECT_EQ(WriteJson(manager.GetState()), text);
    EXPECT_EQ(manager.current()->nickname, "Bo");
}

TEST_F(ProfileManagerTest, OnlyTheChildStartedLastIsPlayingAndNotWhilePaused) {
    struct PlainSession final : ProfileSession {
        explicit PlainSession(ProfilePtr profile) : ProfileSession(std::move(profile)) {}
        Task<PlaySessionPtr> Start() override {
            SwapPlaySession(std::make_shared<ProfilePlaySession>(profile()));
            co_return playSession();
        }
        Task<PlaySessionPtr> Reload() override { return Start(); }
        Task<PlaySessionPtr> Quit() override { return TearDown(); }
    };
    struct Sessions final : ProfileSessionManager {
        explicit Sessions(std::shared_ptr<IProfileManager> children)
            : ProfileSessionManager(std::move(children)) {}
        SessionPtr CreateProfileContext(const ProfilePtr& profile) override {
            return std::make_shared<PlainSession>(profile);
        }
    };
    const auto children = std::make_shared<ProfileManager>(2);
    const auto sessions = std::make_shared<Sessions>(children);
    children->Add(Child("1"));
    children->Add(Child("2"));

    Await(sessions->Start(Child("1")));
    const auto play =
        std::static_pointer_cast<ProfilePlaySession>(Await(sessions->Start(Child("2"))));
    EXPECT_EQ(sessions->GetCurrent()->profile()->id(), "2");

    // The second before the pause and the one after it count, the 5 between do not, so the elapsed
    // time is 2 and not 7.
    RunFor(1);
    play->Pause();
    RunFor(5);
    EXPECT_FALSE(sessions->GetCurrent());
    play->Resume();
    RunFor(1);
    EXPECT_NEAR(play->elapsed().totalSeconds(), 2, 0.01);

    // Only the list is asked to drop the child; the session goes with it, leaving 1 of 2.
    children->Remove(Child("2"));
    EXPECT_EQ(sessions->sessions().size(), 1u);
}

}  // namespace
