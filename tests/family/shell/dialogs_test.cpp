/*
 * Opens the app's modal dialogs and gates over an empty scene, acts on them by tap and key, and
 * checks the answer that reaches the caller. A dialog request is an observable that shows its
 * dialog once someone subscribes, so one request can serve several cases in turn. The tests also
 * cover a second provider being refused, two callers waiting on one connection popup, and a gate
 * that stays shut after a wrong shape.
 */
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/gates/shape_gate.h"
#include "family/shell/navigation/internet_gate.h"
#include "platform/scene/resources.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "tests/family/shell/shell_test.h"

using namespace Zevrin::Family::UserDialogSystem;

namespace {

class Dialogs : public ShellTest {
protected:
    void SetUp() override {
        Play();
        OpenScene([] {});
    }

    static UserDialogManager& dialogs() { return *family().UserDialogManager; }
};

TEST_F(Dialogs, EachWayOutGivesItsAnswer) {
    const auto choice = RequestChoice(dialogs(), "Title", "Message", "Yes", "No");
    const auto alert = RequestAlert(dialogs(), "Message", "OK");
    const auto closable = RequestCancellableAlert(dialogs(), "Message", "OK");
    const auto escape = [&] { PressKey(KeyCode::Escape); };
    const auto backdrop = [&] { Tap({0.03f, 0.5f}); };
    // An empty list means that the act is ignored: a tap beside a plain choice answers nothing,
    // while beside a cancellable alert it answers false. Escape confirms both kinds of alert but
    // declines a choice.
    const struct {
        Observable<bool> dialog;
        std::function<void()> act;
        std::vector<bool> answers;
    } cases[] = {
        {choice, [&] { Tap("Ok"); }, {true}},
        {choice, [&] { Tap("Cancel"); }, {false}},
        {choice, escape, {false}},
        {choice, backdrop, {}},
        {alert, escape, {true}},
        {closable, escape, {true}},
        {closable, backdrop, {false}},
        {closable, [&] { Tap("Close"); }, {false}},
    };
    for (const auto& [dialog, act, expected] : cases) {
        std::vector<bool> answers;
        const Disposable request =
            dialog.Subscribe(AppLifetime(), [&](bool answer) { answers.push_back(answer); });
        RunFor(0.3);
        act();
        // In the ignored backdrop case the dialog is still open here, so disposing is what closes
        // it. It stops counting as open at once; the wait that follows lets its object go too, and
        // the search includes inactive ones.
        request.Dispose();
        EXPECT_EQ(openDialogs(), 0);
        RunFor(0.6);
        EXPECT_EQ(answers, expected);
        EXPECT_FALSE(SceneObject::FindAny<UserChoiceDialog>(Inactive::Include));
    }
}

TEST_F(Dialogs, ARefusedProviderLeavesTheWorkingOne) {
    ExpectError("has already a provider");
    OpenScene([] { SceneObject::Create("Twin")->Add<UserChoiceDialogProvider>(); });
    // Replaces the scene that holds the twin, so the request below is answered by the provider
    // that was there first.
    OpenScene([] {});
    const auto answer = RequestAlert(dialogs(), "Message", "OK").First();
    Press("Ok");
    EXPECT_TRUE(Await(answer));
    EXPECT_THROW(Await(dialogs().Request<int>().First()), ArgumentError);
}

TEST_F(Dialogs, OneCallersEndLeavesTheInternetGateToTheOthers) {
    int reconnected = 0;
    const Disposable first = family().InternetGate->ShowNoConnectionPopup({}, false);
    family().InternetGate->ShowNoConnectionPopup([&] { reconnected++; }, false);
    first.Dispose();
    Press("Ok");
    EXPECT_EQ(reconnected, 1);
}

TEST_F(Dialogs, TheShapeGateOpensOnlyForTheShapeThatItNames) {
    const auto gate = Resources::LoadTemplate(ParentGateController::templatePath)
                          .Instantiate()
                          ->Get<ParentGateController>();
    RunFrames();
    const auto passed =
        gate->Launch(&family(), std::make_shared<ParentGateScreenLaunchData>(true)).First();
    // The first round taps a shape that the instruction does not name, the second the one that it
    // does. The check at the start of the second round is what shows that the wrong tap left the
    // gate shut.
    for (const bool right : {false, true}) {
        RunFor(0.5);
        EXPECT_FALSE(passed.isDone());
        for (const auto& entry : gate->view()->buttons) {
            const std::string shape = Unicode::ToUpper(entry.shape->sprite().name());
            if (Strings::Contains(TextOf("Instruction"), shape) != right) continue;
            Tap(entry.button);
            break;
        }
    }
    EXPECT_TRUE(passed.succeeded());
    EXPECT_TRUE(Logged("Parental Gate Retry"));
}

}  // namespace
