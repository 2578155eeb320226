/*
 * Builds the page on which a tester sets up a run. Each control writes straight into the current
 * test settings as it changes, so there is nothing to gather when Start is pressed.
 */
#include "family/shell/testing/test_configuration_scene.h"

#include "family/shell/layout/family_page.h"
#include "family/shell/navigation/family_scenes.h"
#include "family/shell/navigation/scene_transitioner.h"
#include "family/shell/testing/test_settings.h"
#include "platform/core/enum_names.h"

namespace {

constexpr float panelWidth = 660;

void AddSwitch(const UiParent& panel, std::string name, std::string text,
               bool TestSettings::* setting) {
    const auto toggle = AddToggle(panel, std::move(name), Place::Wide(), {.text = std::move(text)});
    // The member pointer is captured by value and applied to the settings found at the time of the
    // change.
    toggle->onValueChanged.Subscribe(toggle,
                                     [setting](bool on) { TestSettings::current().*setting = on; });
}

/// It begins at the first enumerator, as the settings do.
template <class E>
void AddChoice(const UiParent& panel, std::string name, E TestSettings::* setting) {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
    const auto list = AddDropdown(panel, std::move(name), Place::Wide(), std::move(names));
    // The names were listed in the order of EnumValues, so an index picks its enumerator by
    // position, not by numeric value: the third entry has index 2 and gives the third enumerator.
    list->onValueChanged.Subscribe(list, [setting](int index) {
        TestSettings::current().*setting = EnumValues<E>().at(index);
    });
}

}  // namespace

void BuildTestConfigurationScene() {
    // The controls are not filled from the settings, so these must go back to their defaults first
    // for the page to show what holds.
    TestSettings::current().Reset();

    const auto panel = AddColumnPanel(CreateFamilyPage("TestConfiguration"), "Panel",
                                      Place::Center({panelWidth, 0}));
    AddTitle(panel, "Title", Place::Wide(), "Test configuration");
    AddSwitch(panel, "ClearData", "Start afresh", &TestSettings::freshStart);
    AddSwitch(panel, "UseTestAnalytics", "Use test analytics", &TestSettings::useTestAnalytics);
    AddChoice(panel, "BackendDomains", &TestSettings::backendEnvironment);
    AddChoice(panel, "ProfileSynchronizationModes",
              &TestSettings::profileSystemInstallationSyncMode);
    AddTextButton(panel, "Start", Place::Wide(), {.text = "Start"})->onClick.Subscribe(panel, [] {
        // Set before the transition starts, so that the intro scene already finds it.
        TestSettings::current().TestEnvironment = true;
        SceneTransitioner::Start(FamilyScenes::intro).Forget();
    });
}
