/*
 * Works out which folder of the language pack holds a character's or a letter's clips, and hands
 * out pools for it. Nothing is cached here: the groups hold only paths, and what is loaded lives
 * in the pools' shared map. zavo, zuru and dizo have a folder in common besides their own, and the
 * caller's choice of method decides which one is used. An unknown actor leads to an empty pool,
 * which can be used like any other.
 */
#include "game/content/narration/pool_groups.h"

#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/verozero_helper.h"
#include "platform/core/enum_names.h"
#include "platform/text/unicode.h"

namespace Audio::AssetBundleSounds {
namespace {

using enum ActorIndex;

bool IsInTrio(ActorIndex actor) {
    return actor == zavo || actor == zuru || actor == dizo;
}

bool HasZevoAndTrio() {
    const Language language = LocalizationManager::GetLanguage();
    return language == Language::Norwegian || language == Language::Swedish;
}

std::vector<ActorIndex> Cast() {
    // The order decides whose clip TryGetClip finds first. zavo has to lead the trio, since he is
    // the cue there to try the shared pool.
    std::vector cast{vuro, zivu, zade, dora, troll, zedor};
    if (HasZevoAndTrio()) cast.insert(cast.end(), {zavo, zuru, dizo, zevo});
    return cast;
}

}  // namespace

std::string FolderOf(ActorIndex actor) {
    // These are folder names in the pack, and cannot be derived from the enumerators: zade's is
    // "Dovo" and vuro's is "Duvu".
    switch (actor) {
        case dora: return "Dora";
        case zade: return "Dovo";
        case vuro: return "Duvu";
        case zivu: return "Zivu";
        case zedor: return "Zedor";
        case zevo: return "Zevo";
        case zuru: return "Zuru";
        case dizo: return "Dizo";
        case zavo: return "Zavo";
        case troll: return "Tumo";
        default: return {};
    }
}

Pool ActorGroup::Child(const std::string& name) const {
    return folder_.empty() || name.empty() ? Pool() : Pool(folder_ + '/' + name);
}

Pool ActorGroup::GetByBody(ActorIndex actor) const {
    return IsInTrio(actor) ? zavoZuruDizo() : GetByActor(actor);
}

Pool ActorGroup::GetByVowel(const std::string& vowel, Language language) const {
    // "$" stands for the trio as a whole, so it is caught before the search for a single actor.
    return vowel == "$" ? zavoZuruDizo()
                        : GetByActor(VerozeroHelper::GetActorIndexByVowel(vowel, language));
}

Ref<AudioClip> ActorGroup::TryGetClip(const std::string& clipName) const {
    for (const ActorIndex actor : Cast()) {
        // The trio's shared pool comes before their own.
        if (actor == zavo) {
            if (const auto clip = zavoZuruDizo().TryGetClip(clipName)) return clip;
        }
        if (const auto clip = GetByActor(actor).TryGetClip(clipName)) return clip;
    }
    return {};
}

void ActorGroup::Load(const std::vector<ActorIndex>& actors) const {
    for (const ActorIndex actor : actors) GetByActor(actor).LoadAll();
}

void ActorGroup::LoadAll() const {
    Load(Cast());
}

void ActorGroup::LoadAllExceptTroll() const {
    auto verozeros = Cast();
    std::erase(verozeros, troll);
    Load(verozeros);
}

void ActorGroup::Unload() const {
    // Takes all actors rather than Cast(), which depends on the language at the time of the call.
    for (const ActorIndex actor : EnumValues<ActorIndex>()) GetByActor(actor).Unload();
}

Verozero::Verozero(ActorIndex actor) {
    // The troll has a folder name but no voice among the children, so he is turned away by
    // himself. All pools then stay empty.
    if (actor == troll || FolderOf(actor).empty()) return;
    const std::string folder = "Children/" + (IsInTrio(actor) ? "ZavoZuruDizo" : FolderOf(actor));
    CallingOthers = ActorGroup(folder + "/Calling Others");
    cry = Pool(folder + "/Cry");
    disgust = Pool(folder + "/Disgust");
    // For zuru this gives "Children/ZavoZuruDizo/Happy/Zuru", for dora just "Children/Dora/Happy".
    happy = Pool(folder + "/Happy" + (IsInTrio(actor) ? '/' + FolderOf(actor) : ""));
    laughing = Pool(folder + "/Laughing");
}

void Verozero::Load(const std::vector<ActorIndex>& others) const {
    // If several of the trio are present, they lead to the same pool, and its clips are loaded
    // once.
    for (const ActorIndex other : others) CallingOthers.GetByBody(other).LoadAll();
    for (const Pool& pool : {cry, disgust, happy, laughing}) pool.LoadAll();
}

void Verozero::Unload() const {
    CallingOthers.Unload();
    for (const Pool& pool : {cry, disgust, happy, laughing}) pool.Unload();
}

Pool LetterPool::operator[](const std::string& letter) const {
    // Any one character may be looked up as a letter, so a missing folder is no fault of the pack.
    const std::string folder = path_ + '/' + Unicode::ToLower(letter);
    const LanguagePack* pack = AssetBundleManager::currentLanguagePack();
    // Without an open pack the result is empty as well, though other pools can read their names
    // from a meta on disk.
    return pack && pack->meta->HasFolder(folder) ? Pool(folder) : Pool();
}

void LetterPool::Unload() const {
    // The letters in use are not recorded, so the pools are found by their common path.
    UnloadBelow(path_);
}

}  // namespace Audio::AssetBundleSounds
