/*
 * Parses the built-in text assets and keeps the current language's texts, furniture names and
 * audio keys in three static slots. A getter that finds its slot empty loads it first, and a Load
 * call replaces what is there. The Reload calls also raise On_RefreshLocalizationEvent, which
 * makes visible texts and images read again. Unload empties the slots, so the next getter loads
 * for whatever language is current by then.
 */
#include "game/content/localization/localization_manager.h"

#include "game/foundation/current_language.h"
#include "game/foundation/language_files.h"
#include "game/foundation/texts.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/translation_parser.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/static.h"

namespace {

// The keys are kept apart from the texts so that the getters can hand out a plain list by
// reference.
struct Dictionary {
    Language language;
    LocalizationManager::Texts texts;
    std::vector<std::string> keys;
};

Static<std::optional<Dictionary>> interfaceTexts;
Static<std::optional<Dictionary>> furnitureTexts;
Static<std::optional<std::vector<std::string>>> audioKeys;

// The language is asked for only when the slot is empty. The reference holds until the next load
// or Unload.
const Dictionary& InterfaceTexts() {
    if (!*interfaceTexts)
        LocalizationManager::LoadTextDictionary(LocalizationManager::GetLanguage());
    return **interfaceTexts;
}

const Dictionary& FurnitureTexts() {
    if (!*furnitureTexts) {
        LocalizationManager::LoadFurnitureDictionary(LocalizationManager::GetLanguage());
    }
    return **furnitureTexts;
}

/// The texts, as the folders below the content ask for them.
class InterfaceTextsByKey final : public ITexts {
public:
    std::string Translate(const std::string& key) const override {
        return LocalizationManager::GetTranslation(key);
    }
    std::string Translate(const std::string& key, Language language) const override {
        return LocalizationManager::GetTranslation(key, language);
    }
    std::optional<std::string> TryTranslate(const std::string& key) const override {
        return LocalizationManager::TryGetTranslation(key);
    }
};

}  // namespace

const ITexts& LocalizationManager::texts() {
    static const InterfaceTextsByKey texts;
    return texts;
}

Language LocalizationManager::GetLanguage() {
    return CurrentOrDeviceLanguage();
}

std::string LocalizationManager::TextAssetPath(Language language, std::string_view name) {
    return LanguageFiles::TextAssetPath(language, name);
}

std::string LocalizationManager::GetTranslation(const std::string& key) {
    if (const std::string* text = InterfaceTexts().texts.Find(key)) return *text;
    Log::Error("{} not found in localizedText Dictionary!", key);
    return key;
}

// Parses a whole dictionary for one lookup and leaves the loaded one alone, so it suits single
// texts better than loops.
std::string LocalizationManager::GetTranslation(const std::string& key, Language language) {
    const Texts texts = GetTextDictionary(language);
    if (const std::string* text = texts.Find(key)) return *text;
    Log::Error("{} not found in\u00A0{} localizedText Dictionary!", key, EnumName(language));
    return key;
}

// An empty key gives nothing without loading any texts. Unlike GetTranslation, a missing key is
// not logged, so this suits keys that may well be absent.
std::optional<std::string> LocalizationManager::TryGetTranslation(const std::string& key) {
    const std::string* text = key.empty() ? nullptr : InterfaceTexts().texts.Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

LocalizationManager::Texts LocalizationManager::GetTextDictionary(Language language) {
    return TranslationParser::Parse<Texts>(TextAssetPath(language, "localizedText"));
}

// The dictionary is completed in a local and only then moved into its slot, so an exception while
// parsing leaves the earlier texts in place.
void LocalizationManager::LoadTextDictionary(Language language) {
    Dictionary loaded{language, GetTextDictionary(language), {}};
    for (const auto& [key, text] : loaded.texts) loaded.keys.push_back(key);
    *interfaceTexts = std::move(loaded);
}

void LocalizationManager::ReloadTextDictionary(Language language) {
    LoadTextDictionary(language);
    // Raised after the load, because subscribers fetch their texts again at once and would
    // otherwise get the old ones.
    On_RefreshLocalizationEvent.Raise();
}

// Looks at the slot directly, so asking never triggers a load; empty means that no interface texts
// are held.
std::optional<Language> LocalizationManager::GetLoadedDictionaryLanguage() {
    return *interfaceTexts ? std::optional((*interfaceTexts)->language) : std::nullopt;
}

const std::vector<std::string>& LocalizationManager::TextKeys() {
    return InterfaceTexts().keys;
}

std::string LocalizationManager::GetFurnitureTranslation(const std::string& key) {
    if (const std::string* text = FurnitureTexts().texts.Find(key)) return *text;
    throw ArgumentError("No furniture text has the key " + key);
}

void LocalizationManager::LoadFurnitureDictionary(Language language) {
    Dictionary loaded{
        language,
        TranslationParser::Parse<Texts>(TextAssetPath(language, "localizedFurniture")),
        {}};
    for (const auto& [key, text] : loaded.texts) {
        // Cuts at the last dot: in "Sofa.Noun" it is at 4, which leaves "Sofa", while
        // "Big.Sofa.Verb" would keep "Big.Sofa". A key without a dot throws before the slot is
        // replaced.
        const std::size_t dot = key.rfind('.');
        if (dot == std::string::npos) throw FormatError("A furniture key has no suffix: " + key);
        loaded.keys.push_back(key.substr(0, dot));
    }
    *furnitureTexts = std::move(loaded);
}

void LocalizationManager::ReloadFurnitureDictionary(Language language) {
    LoadFurnitureDictionary(language);
    On_RefreshLocalizationEvent.Raise();
}

const std::vector<std::string>& LocalizationManager::FurnitureKeys() {
    return FurnitureTexts().keys;
}

const std::vector<std::string>& LocalizationManager::AudioKeys() {
    if (!*audioKeys) LoadAudioDictionary();
    return **audioKeys;
}

// Goes through every language whatever the current one is, so changing the language needs no
// reload. A key found in several files is listed once for each.
void LocalizationManager::LoadAudioDictionary() {
    std::vector<std::string> all;
    for (const Language language : EnumValues<Language>()) {
        const auto keys =
            TranslationParser::Parse<decltype(all)>(TextAssetPath(language, "localizedAudio"));
        all.insert(all.end(), keys.begin(), keys.end());
    }
    *audioKeys = std::move(all);
}

const Alphabet& LocalizationManager::RequireAlphabet(Language language) {
    return Alphabet::Require(language);
}

// References from TextKeys, FurnitureKeys and AudioKeys end here; translations were returned as
// copies and live on.
void LocalizationManager::Unload() {
    interfaceTexts->reset();
    furnitureTexts->reset();
    audioKeys->reset();
}
