/*
 * Feeds typed text to two validators and to a name field with its confirm button, then compares
 * what comes back. The validators are called directly; the name input is built from bare widgets
 * in a scene and driven by taps and typing.
 */
#include "game/profiles/registration/registration_controls.h"
#include "game/profiles/registration/validators.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/app_test.h"

namespace {

using Registration = AppTest;

TEST_F(Registration, ABirthYearLiesWithinTheLast110Years) {
    // The messages hold for a clock that stands in 2025: 2025 - 1915 = 110 passes, 2025 - 1914 =
    // 111 does not, and 2026 lies ahead.
    const std::pair<const char*, const char*> cases[] = {
        {"1915", ""},
        {" 2025 ", ""},
        {"2026", "That year has not come yet."},
        {"1914", "That would make your child 111 years old."},
        {"20x0", "Please enter the year in digits."}};
    for (const auto& [year, expected] : cases) {
        // Starts filled, so that a valid year must empty it.
        std::string error = "stale";
        EXPECT_EQ(BirthYearValidator::BirthYearIsValid(year, error), *expected == 0) << year;
        EXPECT_EQ(error, expected);
    }
}

TEST_F(Registration, TellsAddressesFromOtherTexts) {
    for (const char* good : {"Ada.L+x@Example.ORG", "a@b-1.co.uk", R"("a\"@b"@ex.no)"})
        EXPECT_TRUE(EmailValidator::EmailIsValid(good)) << good;
    // The last two fail by one quote: an unescaped one inside, or a closing one that is escaped.
    for (const char* bad : {"", "ada", ".a@ex.no", "a..b@ex.no", "a.@ex.no", "a b@ex.no", "a@ex",
                            "a@x.no", "a@ex.n", "a@ex-.no", R"("a"b"@ex.no)", R"("a\"@ex.no)"})
        EXPECT_FALSE(EmailValidator::EmailIsValid(bad)) << bad;
}

TEST_F(Registration, ANameIsConfirmedOnce) {
    Ref<NameInput> input;
    OpenScene([&] {
        const auto panel = AddColumnPanel(CreateCanvas("Canvas"), "Panel", Place::Center({600, 0}));
        input = panel->sceneObject()->Add<NameInput>();
        input->nameField = AddTextField(panel, "Name", {});
        input->confirmButton = AddTextButton(panel, "Confirm", {});
    });
    std::vector<std::string> answers;
    input->Initalize("", [&](const std::string& name) { answers.push_back(name); }, "");
    EXPECT_EQ(input->confirmButton->image->color(), input->InvalidColor);
    Tap("Name");
    Type("Ada");
    EXPECT_EQ(input->confirmButton->image->color(), input->ValidColor);
    Tap("Confirm");
    // The second tap must add no answer.
    Tap("Confirm");
    EXPECT_THAT(answers, testing::ElementsAre("Ada"));
}

}  // namespace
