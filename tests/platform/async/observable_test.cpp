/*
 * Records what streams deliver as strings in a single list and compares it with the expected
 * order. Record subscribes with handlers for value, error and end that append to the same list, so
 * signals from several streams and from cleanup code line up in one sequence. Delayed values
 * arrive while a test runs frames.
 */
#include "platform/async/subject.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;

namespace {

using Numbers = Observable<int>;

std::exception_ptr Failure(const char* text) {
    return std::make_exception_ptr(Error(text));
}

class ObservableTest : public AppTest {
protected:
    Disposable Record(const Numbers& stream, const Ref<Object>& owner = AppLifetime()) {
        return stream.Subscribe(
            owner, [this](int value) { heard.push_back(std::to_string(value)); },
            [this](std::exception_ptr error) { heard.push_back(Errors::Message(error)); },
            [this] { heard.push_back("done"); });
    }

    std::vector<std::string> heard;
};

TEST_F(ObservableTest, RunsAnewForEachSubscriberAndCleansUpAfterItsEnd) {
    int runs = 0;
    // The body runs once per subscription, so the second subscriber gets 2, which Map turns into
    // 20. Answer delivers a value and also ends the stream: the 99 after it is dropped, yet the
    // disposable returned after that end still runs.
    const auto stream = Numbers::Create([&](Observer<int> observer) {
        observer.Answer(++runs);
        observer.OnNext(99);
        return Disposable([&] { heard.push_back("disposed"); });
    });
    EXPECT_EQ(runs, 0);

    Record(stream);
    Record(stream.Map([](int n) { return n * 10; }).Finally([&] { heard.push_back("finally"); }));

    EXPECT_THAT(heard, ElementsAre("1", "done", "disposed", "20", "done", "disposed", "finally"));
}

TEST_F(ObservableTest, AThrowingOperatorFailsTheStreamAndCatchCanRecoverLater) {
    const auto failing = Numbers::Return(1).Map([](int) -> int { throw Error("bad"); });
    Record(failing);
    Record(failing.Catch([](auto) { return Numbers::Throw(Failure("worse")); }));
    // The 7 is due at 0.5 seconds: 0.4 is too early, and 0.2 more reaches 0.6.
    Record(failing.Catch([](auto) { return Numbers::Return(7).Delay(0.5f); }));
    RunFor(0.4);
    EXPECT_THAT(heard, ElementsAre("bad", "worse"));

    RunFor(0.2);
    EXPECT_THAT(heard, ElementsAre("bad", "worse", "7", "done"));
}

TEST_F(ObservableTest, IsSilentAndCancelsItsWorkOnceItsOwnerIsGone) {
    CancellationToken seen;
    const TaskSource<int> work;
    auto owner = std::make_shared<Object>();
    Record(Numbers::FromTask([&](CancellationToken token) {
               seen = token;
               return work.task();
           }),
           owner);

    // Must come before Complete, or the value could be heard while the owner still lives.
    owner.reset();
    work.Complete(1);

    EXPECT_TRUE(seen.isCancelled());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ObservableTest, GivesItsFirstOrLastValueAsATask) {
    const Subject<int> subject;
    const CancellationSource impatient;
    const auto first = subject.AsObservable().Where([](int n) { return n > 1; }).First();
    const auto last = subject.AsObservable().Last();
    const auto cancelled = subject.AsObservable().Last(impatient.token());

    for (const int n : {1, 2, 3}) subject.OnNext(n);
    // Cancels after the 3 has arrived but before the stream ends, which is when Last would settle.
    impatient.Cancel();
    subject.OnCompleted();

    EXPECT_EQ(first.Result(), 2);
    EXPECT_EQ(last.Result(), 3);
    EXPECT_TRUE(cancelled.isCancelled());
    // The subject has already completed, so First finds no value to give.
    EXPECT_THROW(subject.AsObservable().First().Result(), InvalidOperationError);
}

TEST_F(ObservableTest, ASubscriberMayEndAnotherDuringANotificationAndAnUnhandledErrorIsLogged) {
    const Subject<int> subject;
    // Declared ahead of the first subscription, whose handler disposes it while the 1 is still
    // being passed round. That subscriber has no error handler, so the later failure goes to the
    // log.
    Disposable second;
    subject.AsObservable().Subscribe(AppLifetime(), [&](int) { second.Dispose(); });
    second = Record(subject.AsObservable());
    ExpectError("nobody listens");

    subject.OnNext(1);
    subject.OnError(Failure("nobody listens"));

    EXPECT_TRUE(heard.empty());
}

}  // namespace
