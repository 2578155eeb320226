/*
 * Lets a developer compose a debug mission in text fields and start it. OnEnable fills the fields
 * with random values, the Cycle methods refill one each, and AcceptMission reads them back into a
 * MissionBuilder. The fields are the only store of the choices, so LoadLevel also writes to them
 * before it accepts.
 */
#include "game/diagnostics/menu/debug_mission_panel.h"

#include <limits>

#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/diagnostics/debug_missions/mission_builder.h"
#include "game/diagnostics/debug_missions/mission_helper.h"
#include "game/diagnostics/menu/developer_canvas.h"
#include "game/flow/levels/level_catalogue.h"
#include "game/foundation/current_language.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/words/alphabet.h"
#include "game/foundation/words/word_helper.h"
#include "game/save/records/level.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/controls/toggle.h"

namespace Tumo::Debugging {

using namespace Tamrion::Helpers;

namespace {

WordHelper KeywordCandidates() {
    return WordHelper().RemoveWordsOfLength(1);
}

}  // namespace

// MissionHelper closes the curtain through TransitionManager::instance, so that has to exist
// before a mission can start.
bool DebugMissionPanel::CanCompose() {
    return SaveManager::ProfileLoaded() && AssetBundleManager::AssetBundleFinishedLoading() &&
           TransitionManager::instance;
}

void DebugMissionPanel::CycleWord(const Ref<TextInput>& input) const {
    input->SetText(KeywordCandidates().Get());
}

void DebugMissionPanel::CycleConsonant() const {
    const Alphabet& alphabet = LocalizationManager::RequireAlphabet(CurrentLanguage());
    consonant->SetText(Random::Pick(alphabet.consonantsUsedInTheGame));
}

void DebugMissionPanel::CycleSeed() const {
    using Limits = std::numeric_limits<int>;
    seed->SetText(std::to_string(Random::Range(Limits::min(), Limits::max())));
}

void DebugMissionPanel::CycleScene() const {
    scene->SetText(Random::Pick(LevelCatalogue::levels())->sceneName);
}

void DebugMissionPanel::AcceptMission() const {
    if (!CanCompose()) return;
    MissionBuilder builder;
    for (const Keyword& keyword : keywordFields) {
        // A field with only spaces is trimmed to an empty word, which the builder ignores. If no
        // word is left at all, builder.Get picks a random one.
        if (keyword.toggle->isOn()) builder.AddWord(Strings::Trim(keyword.input->text()));
    }
    // Only the first character counts. An empty field is skipped, which leaves the consonant to
    // the builder's random choice.
    if (!consonant->text().empty()) builder.SetConsonant(Unicode::First(consonant->text()));
    // Text that is no number becomes 0, which the builder replaces with a random seed.
    builder.SetSeed(Strings::ParseInt(seed->text()).value_or(0));

    // The scene field takes either form: "12" is looked up as a build index, other text as a scene
    // name. If no level matches, the mission starts in a random one.
    const auto index = Strings::ParseInt(scene->text());
    if (const auto level =
            index ? LevelCatalogue::Find(*index) : LevelCatalogue::Find(scene->text())) {
        MissionHelper::StartDebugMission(builder.Get(), level->buildOrderIndex);
    } else {
        MissionHelper::StartDebugMission(builder.Get());
    }
    DeveloperCanvas::instance->HideDebugMenu();
}

// Refreshes only the first keyword. The other keyword fields and all the toggles stay as they are,
// so words switched on there join the mission too.
void DebugMissionPanel::LoadLevel(int buildOrderIndex) const {
    if (!CanCompose()) return;
    CycleConsonant();
    CycleSeed();
    CycleWord(keywordFields.front().input);
    scene->SetText(std::to_string(buildOrderIndex));
    AcceptMission();
}

void DebugMissionPanel::OnEnable() {
    content->SetActive(CanCompose());
    if (absence) absence->SetActive(!CanCompose());
    if (!CanCompose()) return;
    RandomizeKeywords();
    CycleConsonant();
    CycleSeed();
    CycleScene();
}

void DebugMissionPanel::RandomizeKeywords() const {
    // One helper serves all the fields and gives each word away only once, so the fields do not
    // draw the same entry. CycleWord starts from a fresh helper and may repeat a word shown in
    // another field.
    WordHelper words = KeywordCandidates();
    for (const Keyword& keyword : keywordFields) {
        keyword.input->SetText(words.GetAndRemove());
        // Switches on the first keyword alone. The comparison is by address, so the loop variable
        // must stay a reference; a copy would never match.
        keyword.toggle->SetOn(&keyword == &keywordFields.front());
    }
}

}  // namespace Tumo::Debugging
