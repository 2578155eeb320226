/*
 * Builds the flags on enable, in rows of up to five, and takes them down on disable. Until a flag
 * is touched, a routine changes the headline from language to language. A touch stops it, loads
 * the texts of the chosen language and reveals the confirm button. Confirming locks the controls
 * and passes selectedLanguage_ to onComplete together with a call that unlocks them. Names are
 * measured before the flags are spawned, because nameSize_ and nameLines_ are shared by the whole
 * set.
 */
#include "game/flow/introduction/language_input.h"

#include <algorithm>

#include "game/content/audio/audio_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/content/packs/asset_bundle_meta.h"
#include "game/foundation/config/globals.h"
#include "game/rewards/hud/jump.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/text/text_layout.h"
#include "platform/text/unicode.h"
#include "platform/ui/widgets/widgets.h"

namespace {

// Both keys serve twice: to look up the translation and, in lower case, to find the narrator's
// folder in the pack.
constexpr const char* invitationKey = "Introduction.LanguageSlide.SelectLanguage";
constexpr const char* nameKey = "Introduction.LanguageSlide.Language";
constexpr float headlineSeconds = 1.9f, headlineChangeSeconds = 0.6f, answerSeconds = 0.3f;
/// The room for a flag with its name: in a single row, and when it takes two.
constexpr float largeChoice = 230, smallChoice = 160;
constexpr int choicesInRow = 5;
/// A name's room within its cell, and the gap between its lines.
constexpr float nameMargin = 6, nameLineHeight = 1.15f;

/// In the order in which they are shown.
constexpr std::pair<Language, const char*> displayNames[] = {
    {Language::US_English, "English (US)"},
    {Language::UK_English, "English (UK)"},
    {Language::German, "Deutsch (DE)"},
    {Language::French, "Français"},
    {Language::LatAm_Spanish, "Español (Latinoamericano)"},
    {Language::Italian, "Italiano (IT)"},
    {Language::Norwegian, "Norsk"},
    {Language::Swedish, "Svenska"},
    {Language::Brazilian_Portuguese, "Português (BR-PT)"},
    {Language::Canadian_French, "Français (Français canadien)"},
};

// Measures with the bold font and without wrapping, as the name labels are set, so that the result
// holds for them.
float NameWidth(const std::string& text, float size) {
    TextBlock block;
    block.text = text;
    block.style = {.font = Font::bold, .size = size, .wrap = false};
    return block.preferredSize().x;
}

/// A long name breaks before its bracket, so that it keeps the size of the short ones.
std::vector<std::string> NameLines(const std::string& name) {
    // "Deutsch (DE)" becomes "Deutsch" and "(DE)", the + 1 dropping the space between them.
    // "Français" has no bracket and stays one line.
    const auto bracket = name.find(" (");
    if (bracket == std::string::npos) return {name};
    return {name.substr(0, bracket), name.substr(bracket + 1)};
}

void FadeToText(const Ref<Label>& label, std::string text, float seconds) {
    // A change still under way is dropped, so its text cannot replace the newer one halfway
    // through.
    Tween::KillAll(label);
    Tween::Sequence(label)
        .Append(Tween::Fade(label, 0, seconds / 2).SetEase(Ease::OutSine))
        .AppendCallback([label, text = std::move(text)] { label->SetText(text); })
        .Append(Tween::Fade(label, 1, seconds / 2).SetEase(Ease::InSine));
}

}  // namespace

std::string LanguageInput::GetDisplayName(Language language) {
    // The table also decides what can be offered: OnEnable walks it, so a language needs an entry
    // here as well as being enabled in the build.
    for (const auto& [one, name] : displayNames) {
        if (one == language) return name;
    }
    Log::Error("Language button needs a display name!");
    return "Not localized";
}

void LanguageInput::OnEnable() {
    std::vector<Language> offered;
    for (const auto& [language, name] : displayNames) {
        if (Globals::currentBuildVariation()->LanguageEnabled(language))
            offered.push_back(language);
    }
    // Every name has one size: the largest at which each fits, on one line or broken in two.
    const float room = largeChoice - 2 * nameMargin;
    // Starts at the theme's size and can only shrink. A name that fits the 218 units of room at
    // full size sets no limit.
    nameSize_ = Theme::textSize;
    nameLines_ = 1;
    for (const Language language : offered) {
        const std::string name = GetDisplayName(language);
        if (NameWidth(name, Theme::textSize) <= room) continue;
        nameLines_ = 2;
        for (const std::string& line : NameLines(name))
            nameSize_ =
                std::min(nameSize_, Theme::textSize * room / NameWidth(line, Theme::textSize));
    }
    for (const Language language : offered)
        SpawnLanguage(language, std::ssize(offered) > choicesInRow ? smallChoice : largeChoice);

    selectedLanguage_ = LocalizationManager::GetLanguage();
    // Nothing can be confirmed until a flag is touched, although selectedLanguage_ already holds
    // the current language.
    confirmButton->interactable = false;
    confirmButton->SetAlpha(0);
    title->SetText(LocalizationManager::GetTranslation(invitationKey, selectedLanguage_));
    SayIntroductionText(invitationKey, selectedLanguage_);
    // Comes last, since the routine takes its first headline from the title and the others from
    // choices_.
    cycling_ = StartRoutine(CycleHeadlines());
}

void LanguageInput::OnDisable() {
    choices_.clear();
    for (const auto& row : languageParent->children()) row->Destroy();
    // Stopping a fade midway would leave a label half transparent, so the alpha is set back for
    // the next time.
    for (const auto& label : {title, startDownloadText}) {
        Tween::KillAll(label);
        label->SetAlpha(1);
    }
}

void LanguageInput::SpawnLanguage(Language language, float size) {
    // A new row begins at 0, 5, 10 and so on. This counts the choices made so far, so a choice may
    // be added to the list only after its cell is placed.
    const auto row = choices_.size() % choicesInRow == 0
                         ? AddRow(languageParent, "Row", {})->sceneObject()
                         : languageParent->children().back();
    // The name sits right beneath its flag, and a second line makes the cell only a little taller.
    const float nameTop = size - 28 + 4;
    // At size 30 in two lines this gives 1.15 * 30 * 2 = 69.
    const float nameHeight =
        std::max(40.0f, nameLineHeight * nameSize_ * static_cast<float>(nameLines_));
    // The cell outgrows size + 24 only when the name is higher than 48. With a size of 160 and a
    // name height of 69, it is 136 + 69 = 205 high instead of 184.
    const auto cell = AddRect(row, "Choice",
                              Place::Sized(largeChoice, std::max(size + 24, nameTop + nameHeight)));
    const Place disc = Place::At(Anchors::top, Vec2(size - 36), {0, -size / 2 + 8});
    // The enumerator's name is also the sprite's name, so a new language needs a flag filed under
    // it.
    const auto button =
        AddImageButton(cell, EnumName(language), disc, "introduction/flags/" + EnumName(language));
    // The negative margin, -8 at a size of 160, lets the ring reach beyond the flag. It is not
    // pickable, so touches go to the button.
    const auto ring = AddImage(button, "Ring", Place::Fill(Margins::All(-size / 20)),
                               {.sprite = "hud/gauge", .color = Theme::sunny, .pickable = false});
    ring->sceneObject()->SetActive(false);
    std::string name = GetDisplayName(language);
    // Measured again at the final size: a name that was too long at full size may fit on one line
    // once the font has shrunk.
    if (NameWidth(name, nameSize_) > largeChoice - 2 * nameMargin)
        name = Strings::Join(NameLines(name), "\n");
    AddLabel(cell, "Name", Place::BottomStrip(nameHeight, Margins::Sides(nameMargin)),
             {.text = std::move(name),
              .size = nameSize_,
              .bold = true,
              .wrap = false,
              .shrinks = false});
    button->onClick.Subscribe(this, [this, language] { OnClick(language); });
    choices_.push_back({language, button, ring});
}

Routine LanguageInput::CycleHeadlines() {
    std::vector<std::string> headlines{title->text()};
    for (const Choice& choice : choices_) {
        const std::string text =
            LocalizationManager::GetTranslation(invitationKey, choice.language);
        // Languages that share a wording add it once, or the headline would fade into itself.
        if (std::ranges::count(headlines, text) == 0) headlines.push_back(text);
    }
    // Three headlines run 1, 2, 0, 1 and so on, until OnClick stops the routine. With a single one
    // the loop ends before its first wait.
    for (std::size_t i = 1; headlines.size() > 1; i++) {
        co_await Seconds(headlineSeconds);
        FadeToText(title, headlines[i % headlines.size()], headlineChangeSeconds);
    }
}

void LanguageInput::OnClick(Language language) {
    selectedLanguage_ = language;
    // Must precede the lookups below, which name no language and so use the loaded dictionary.
    LocalizationManager::ReloadTextDictionary(language);
    // Otherwise the next turn of the headline would overwrite the answer.
    cycling_.Stop();
    // The exchange returns the former state, so the button fades in on the first touch and not
    // again when the child changes the choice.
    if (!std::exchange(confirmButton->interactable, true))
        Tween::Fade(confirmButton, 1, answerSeconds);
    FadeToText(title, LocalizationManager::GetTranslation(nameKey), answerSeconds);
    FadeToText(startDownloadText,
               LocalizationManager::GetTranslation("Introduction.LanguageSlide.StartDownload"),
               answerSeconds);
    for (const Choice& choice : choices_) {
        choice.ring->sceneObject()->SetActive(choice.language == language);
        if (choice.language == language)
            JumpForJoy(choice.button->sceneObject(), 0.15f, answerSeconds);
    }
    SayIntroductionText(nameKey, language);
}

void LanguageInput::OnConfirm() {
    // Locked before the call, so that a handBack called at once is not undone afterwards.
    SetInteractable(false);
    onComplete(selectedLanguage_, [self = Ref<LanguageInput>(this)] {
        if (self) self->SetInteractable(true);
    });
}

void LanguageInput::SetInteractable(bool interactable) {
    confirmButton->interactable = interactable;
    for (const Choice& choice : choices_) choice.button->SetInteractable(interactable);
}

void SayIntroductionText(const std::string& key, Language language) {
    // Without an intact pack the text stays unsaid, and nothing is logged here.
    if (!AssetBundleUtility::IntegrityCheck(language)) return;
    const LanguagePack* pack = nullptr;
    try {
        pack = AssetBundleManager::GetAssetBundleForLanguage(language);
    } catch (const FileError& error) {
        // The narrator keeps quiet; the pack is read again, and told of, when the game opens it.
        Log::Warning("The introduction is not said, the pack cannot be read: {}", error.what());
        return;
    }
    // The key "Introduction.Ready.Title" leads to
    // "narrator/introduction/introduction.ready.title".
    const std::string folder = "narrator/introduction/" + Unicode::ToLower(key);
    if (!pack || !pack->meta->HasFolder(folder)) return;
    for (const std::string& clip : pack->meta->GetAllFilesAtPath(folder)) {
        Audio::AudioManager::Play(AssetBundleManager::GetAudioClipFromAssetBundle(clip, true),
                                  Audio::AudioChannels::Narrator);
    }
}
