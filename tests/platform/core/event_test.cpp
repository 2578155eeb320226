/*
 * Checks who hears an event when handlers change its subscriptions, destroy subscribers or destroy
 * the event's owner while it is being raised. Handlers are tied to an object, whose end also ends
 * its subscriptions. The last test applies this to the log, which is itself an event that a
 * handler can set off again.
 */
#include "platform/core/event.h"

#include "platform/scene/behaviour.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;

namespace {

struct Listener final : Behaviour {
    void Add(int amount) { total += amount; }
    void Count() { ++calls; }

    Event<int> onOwn;
    int total = 0;
    int calls = 0;
};

using EventTest = AppTest;

TEST_F(EventTest, ARaiseReachesThoseSubscribedWhenItBeganUnlessTheyAreGone) {
    Event<> event;
    std::vector<std::string> heard;
    Object first, leaver;
    auto mortal = std::make_unique<Object>();
    event.Subscribe(&first, [&] {
        heard.push_back("first");
        event.Unsubscribe(&first);
        event.Unsubscribe(&leaver);
        mortal.reset();
        event.Subscribe(&first, [&] { heard.push_back("newcomer"); });
    });
    event.Subscribe(&leaver, [&] { heard.push_back("leaver"); });
    event.Subscribe(mortal.get(), [&] { heard.push_back("mortal"); });

    // The first raise still reaches the leaver, though it was unsubscribed meanwhile, but neither
    // the destroyed mortal nor the newcomer. The second finds the newcomer alone.
    event.Raise();
    event.Raise();

    EXPECT_THAT(heard, ElementsAre("first", "leaver", "newcomer"));
}

TEST_F(EventTest, UnsubscribingAMethodEndsOneSubscriptionOfIt) {
    Listener listener;
    Event<int> event;
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Count);

    event.Unsubscribe(&listener, &Listener::Add);
    event.Raise(5);

    // One of the two Add subscriptions is left, so the total is 5 and not 10.
    EXPECT_EQ(listener.total, 5);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(EventTest, AnObjectMayBeDestroyedInTheMiddleOfItsOwnEvent) {
    const auto raiser = SceneObject::Create("Raiser")->Add<Listener>();
    Listener bystander;
    raiser->onOwn.Subscribe(raiser, [&] { raiser->sceneObject()->DestroyNow(); });
    raiser->onOwn.Subscribe(raiser, [] { FAIL() << "Its owner is gone"; });
    raiser->onOwn.Subscribe(&bystander, &Listener::Add);

    // The first handler destroys the object that holds this event. The raise must still carry its
    // argument to the bystander and skip the handler whose owner has gone.
    raiser->onOwn.Raise(3);
    RunFrames();

    EXPECT_EQ(bystander.total, 3);
}

TEST_F(EventTest, ALogHandlerThatLogsAboutEveryMessageComesToAnEnd) {
    Log::onMessage.Subscribe(AppLifetime(),
                             [](const LogEntry& entry) { Log::Info("re: {}", entry.text); });
    // The reply raises the event again from within its own handler, which would recurse without
    // end if nothing stopped it. The braces must come through as plain text.
    Log::Info("{hello}");
    EXPECT_TRUE(Logged("re: {hello}"));
    EXPECT_LT(log().size(), 10u);
}

}  // namespace
