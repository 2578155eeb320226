/*
 * Follows tasks that outlive their scene, fail, are cancelled or are cut off by the end of the
 * app. After and Worker supply tasks that wait on simulated time, and Await runs the app until a
 * task settles. Failures that are forgotten must reach the log, while those that are awaited or
 * settled must not.
 */
#include "platform/async/task_combinators.h"
#include "platform/scene/behaviour.h"
#include "tests/harness/app_test.h"

namespace {

// A negative value selects the failing path, which wraps a FormatError as the cause of an outer
// Error.
Task<int> After(float seconds, int value, CancellationToken token = {}) {
    co_await Seconds(seconds, token);
    if (value < 0) throw Error("outer", std::make_exception_ptr(FormatError("cause")));
    co_return value;
}

class Worker final : public Behaviour {
public:
    Task<std::string> Greet() {
        co_await Seconds(1);
        co_return greeting;
    }
    Task<> TouchOwnObject() {
        co_await Seconds(1);
        sceneObject()->SetActive(false);
    }
    Task<> WaitWhileAlive() { co_await Seconds(1, destroyToken()); }

    // Too long for the string's inline buffer, so the text is in memory that the destructor would
    // free. Greet reads it after the scene is gone.
    std::string greeting = "a greeting too long to be stored inside the string itself";
};

using TaskTest = AppTest;

TEST_F(TaskTest, OneThatOutlivesItsSceneKeepsItsObjectsMemoryButNotItsReferences) {
    const auto worker = SceneObject::Create("Worker")->Add<Worker>();
    // Watches the memory itself, whereas the Ref tests false as soon as the object is destroyed.
    const std::weak_ptr<Object> memory = worker->weak_from_this();
    const std::string greeting = worker->greeting;
    const auto greet = worker->Greet();
    const auto tied = worker->WaitWhileAlive();
    worker->TouchOwnObject().Forget();
    ExpectError("The SceneObject has been destroyed");

    OpenScene("Empty");
    EXPECT_FALSE(worker);
    EXPECT_TRUE(tied.isCancelled());

    EXPECT_EQ(Await(greet), greeting);
    // The last task that used the worker has finished, so its memory goes, even though the Ref is
    // still in scope.
    EXPECT_TRUE(memory.expired());
}

TEST_F(TaskTest, OnlyAFailureThatNobodyLooksAtIsLogged) {
    const CancellationSource source;
    After(1, 1, source.token()).Forget();
    source.Cancel();
    const auto settled = Await(Settled(After(0, -1)));
    ASSERT_TRUE(settled.failed());
    // Find also searches the causes; As looks at the outermost error alone, which is a plain
    // Error.
    EXPECT_TRUE(Errors::Find<FormatError>(settled.error()));
    EXPECT_FALSE(Errors::As<FormatError>(settled.error()));
    EXPECT_TRUE(log().empty());

    After(0, -1).Forget();
    RunFrames();
    ExpectError("Error: outer ---> FormatError: cause");
}

TEST_F(TaskTest, WhenAllFailsAtTheFirstErrorWhileTheOthersRunOn) {
    const std::vector tasks{After(2, 1), After(1, -1), After(3, 3)};

    EXPECT_THROW(Await(WhenAll(tasks)), Error);
    // The failure comes at one second, when this task still has another to run.
    EXPECT_FALSE(tasks[0].isDone());

    // Awaits the same tasks again, the failed one included; outcomes keep the order of the list,
    // not of completion.
    const auto outcomes = Await(WhenAllSettled(tasks));
    EXPECT_EQ(outcomes[0].Result(), 1);
    EXPECT_TRUE(outcomes[1].failed());
    EXPECT_EQ(outcomes[2].Result(), 3);
    EXPECT_TRUE(WhenAll(std::vector{tasks[0], tasks[2]}).succeeded());
}

TEST_F(TaskTest, CancellationReachesThroughLinksWhoseSourcesAreGone) {
    const CancellationSource timed;
    const auto linkedTo = [](CancellationToken token) {
        // The linking source dies on return and only its token survives, so cancellation has to
        // pass through without it.
        return CancellationSource::Linked({{}, token}).token();
    };
    const auto waiting = After(10, 1, linkedTo(linkedTo(timed.token())));
    const auto unaware = After(2, 5);
    // Gives up only the waiting: the task underneath runs on and still yields 5 at two seconds.
    const auto abandoned = WithCancellation(unaware, timed.token());
    timed.CancelAfter(1);

    EXPECT_TRUE(Await(WasCancelled(waiting), 1.1));
    EXPECT_TRUE(abandoned.isCancelled());
    EXPECT_EQ(Await(unaware), 5);
}

TEST_F(TaskTest, TasksStillWaitingWhenTheAppEndsAreDroppedAndNeverResumed) {
    const TaskSource<> late;
    auto held = std::make_shared<bool>(false);
    // Takes its state as parameters, which are copied into the coroutine. Captures would dangle,
    // because the lambda itself is a temporary that is gone after this statement.
    [](Task<> awaited, std::shared_ptr<bool> resumed) -> Task<> {
        co_await awaited;
        *resumed = true;
    }(late.task(), held)
                                                             .Forget();

    StartApp();
    late.Complete();

    EXPECT_FALSE(*held);
    // A count of one shows that the dropped coroutine has released its copy.
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
