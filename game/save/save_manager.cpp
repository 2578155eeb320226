#include "game/save/save_manager.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/development_log.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/playing_child.h"
#include "game/foundation/time/time_manager_singleton.h"
#include "game/foundation/verozero_helper.h"
#include "game/save/account.h"
#include "game/save/analytics_helper.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/default_saves.h"
#include "game/save/errors/tumo_diagnostics.h"
#include "game/save/file_operations.h"
#include "game/save/language_packs.h"
#include "game/save/legacy/legacy_save_manager.h"
#include "game/save/local_settings.h"
#include "game/save/profile_history.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_progress.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/records/missions_on_map.h"
#include "game/save/save_notices.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace Tumo::SaveManagment::v3 {
namespace {

/// The current profile, as the folders below the saves ask after it.
class CurrentProfile final : public IPlayingChild {
public:
    bool IsPlaying() const override { return SaveManager::ProfileLoaded(); }
    Language language() const override { return SaveManager::currentProfile()->language; }
    int playTime() const override { return SaveManager::currentProfile()->playTime(); }
    void SetPlayTime(int seconds) override { SaveManager::currentProfile()->SetPlayTime(seconds); }
};

constexpr std::string_view damagedExtension = ".damaged";

Static<std::shared_ptr<Profile>> current;
/// Empty until the folder has been scanned, and again whenever the files may have changed.
Static<SaveManager::ProfileTable> scanned;
/// Whether the children's saves that lay in one another's places have been put back in this run.
Static<bool> savesPutBack;

/// Changes nothing, not even the play time. Throws FormatError.
std::shared_ptr<Profile> Parse(std::string_view bytes) {
    if (bytes.empty()) throw FormatError("Profile json is null or empty!");
    try {
        // The game writes each key once, so one given twice is damage, whose later value would
        // hide the earlier: a count of stars written over with a smaller one, say. So are bytes
        // that are not UTF-8, which it never writes: read as U+FFFD, they would pass for a text
        // that it wrote, a name or an id, and be written back over a sound copy.
        const Json json =
            ParseJson(bytes, {.rejectRepeatedKeys = true, .rejectMalformedText = true});
        if (json.is_null()) throw FormatError("It holds nothing.");
        // Every save names its file. An object without that, such as {}, would pass for a
        // new child with nothing done, and replace the save that it was meant to be.
        if (!json.is_object() || !json.contains("fileId")) throw FormatError("It names no file.");
        // Only this program writes saves, so a value of the wrong kind anywhere, null among them
        // but where older versions wrote it, is damage.
        return FromJson<std::shared_ptr<Profile>>(json, {.strict = true});
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("Error: Profile Could Not Load! {}", error.what()));
    }
}

/// Keeps the file for whoever looks into what damaged it. It no longer counts as a save.
void SetAside(const Files::Path& file) {
    const Files::Path aside = Files::SetAside(file);
    scanned->clear();
    Log::Error("The damaged profile is kept as {}", aside.filename().string());
}

/// Its bytes, unless it is too large to be a save. Throws FileError or FormatError.
std::string ReadSave(const Files::Path& file) {
    if (const auto size = Files::Size(file); size > Profile::largestSave) {
        throw FormatError(fmt::format("Error: Profile Could Not Load! It is {} bytes long.", size));
    }
    return Files::ReadBytes(file);
}

/// A save as read, and what it holds.
struct SaveAsRead {
    std::string bytes;
    std::shared_ptr<Profile> profile;
};

/// Throws FileError or FormatError.
SaveAsRead ParseSave(const Files::Path& file) {
    SaveAsRead read{.bytes = ReadSave(file)};
    try {
        read.profile = Parse(read.bytes);
    } catch (const FormatError&) {
        // One bad read must not cost a child a sound file.
        read.bytes = ReadSave(file);
        read.profile = Parse(read.bytes);
    }
    return read;
}

/// Whether the last good copy is a save that a strict reading takes. Throws FileError.
bool HasSoundCopy(std::string_view fileId) {
    const auto copy = Profile::GetLastGoodCopyPath(fileId);
    if (Files::EntryAt(copy) != Files::Entry::File) return false;
    try {
        ParseSave(copy);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

/// A save that a strict reading refuses for a key given twice or bytes that are not UTF-8 alone,
/// where nothing sound can take its place: refused, it would cost the child everything for the
/// sake of one value. It is read as older versions read it, the later value taken (the same one
/// twice hides nothing) and such bytes as U+FFFD, and kept aside as it was; the save as read then
/// takes the places of the file and of its copy, the file first, so that a cut at any step leaves
/// a save that reads. Nothing if the file is damaged otherwise. Throws FileError.
std::optional<SaveAsRead> ReadAsItIs(std::string_view fileId, const Files::Path& source) {
    if (Files::EntryAt(source) != Files::Entry::File) return std::nullopt;
    SaveAsRead mended;
    try {
        mended.bytes = WriteJson(ParseJson(ReadSave(source)), {.indented = true});
        mended.profile = Parse(mended.bytes);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    const Files::Path aside = Files::CopyAside(source);
    const auto copy = Profile::GetLastGoodCopyPath(fileId);
    // A copy that could not take the file's place is damaged, and is set aside as such.
    if (source != copy && Files::EntryAt(copy) != Files::Entry::None) SetAside(copy);
    for (const auto& place : {Profile::GetSaveFilePath(fileId), copy}) {
        if (!FileOperations::WriteAllBytes(place, mended.bytes))
            Log::Error("The mended save of {} is not yet in its place", fileId);
    }
    Log::Warning(
        "The save of {} gives a key twice or holds bytes that are not UTF-8, and is kept "
        "as it was as {}",
        fileId, aside.filename().string());
    SaveNotices::Raise(SaveNotice::Restored);
    return mended;
}

/// A key given twice, or bytes that are not UTF-8, are damage only where a sound last good copy
/// can take the file's place: then this throws FormatError, as for any other damage. Throws
/// FileError.
SaveAsRead ParseSaveOrMend(std::string_view fileId, const Files::Path& file) {
    try {
        return ParseSave(file);
    } catch (const FormatError&) {
        if (HasSoundCopy(fileId)) throw;
        auto mended = ReadAsItIs(fileId, file);
        if (!mended) throw;
        return std::move(*mended);
    }
}

/// The first word of the child's book, if it has any.
const std::string* FirstWordOfBook(const Profile& profile) {
    const auto first = std::ranges::find_if(profile.book.bookProgress, [](const auto& progress) {
        return progress && !progress->guid().empty();
    });
    return first == profile.book.bookProgress.end() ? nullptr : &(*first)->guid();
}

/// The language whose book holds the child's words, if the build has it. Every language's book has
/// words of its own.
std::optional<Language> LanguageOfBook(const Profile& profile) {
    const BuildVariation& build = *Globals::currentBuildVariation();
    const std::string* first = FirstWordOfBook(profile);
    if (!first) return std::nullopt;
    for (const Language language : EnumValues<Language>()) {
        if (build.LanguageEnabled(language) &&
            BookWordManager::ContainsBookWordGUID(*first, language)) {
            return language;
        }
    }
    return std::nullopt;
}

/// The language of the child's book; or else the device's language if the build has that, or else
/// the first that it has.
Language PlayableLanguage(const Profile& profile) {
    if (const auto book = LanguageOfBook(profile)) return *book;
    const BuildVariation& build = *Globals::currentBuildVariation();
    if (const Language device = ExtensionMethods::ToLanguage(Device::language());
        build.LanguageEnabled(device)) {
        return device;
    }
    for (const Language language : EnumValues<Language>()) {
        if (build.LanguageEnabled(language)) return language;
    }
    return build.defaultLanguage;
}

/// A version that knows more languages may have written one that this one does not. The child then
/// plays on in one that there is, and the file keeps the other for that version. A save whose book
/// is of another language than the one it names is played in the book's: the missions, the words
/// on the map and the book all hold that language's words, which no other language's book has.
void MakePlayable(Profile& profile) {
    if (IsEnumerator(profile.language)) {
        // Its own language is asked first: each book read is one that the game then holds.
        const std::string* first = FirstWordOfBook(profile);
        if (!first || BookWordManager::ContainsBookWordGUID(*first, profile.language)) return;
        const auto book = LanguageOfBook(profile);
        if (!book || *book == profile.language) return;
        Log::Warning("The save of {} names {}, but its book is in {}, which it is played in",
                     profile.fileId, EnumName(profile.language), EnumName(*book));
        profile.language = *book;
        return;
    }
    const int later = static_cast<int>(profile.language);
    const Language known = PlayableLanguage(profile);
    Log::Warning("The save of {} is in language {}, which this version lacks; it is played in {}",
                 profile.fileId, later, EnumName(known));
    profile.PlayIn(known);
}

/// A number that no play can give, such as a later version or damage may leave, becomes the
/// nearest that play can give, so that the child plays on.
void AtLeast(int& value, int least, std::string_view fileId, std::string_view name) {
    if (value >= least) return;
    Log::Warning("The save of {} holds {} {}, which becomes {}", fileId, value, name, least);
    value = least;
}

void MendOutOfRange(Profile& profile) {
    GameData& game = profile.game;
    if (game.starsEarned < 0) {
        // Each word that was put together in the book earned a star.
        const auto solved = std::ranges::count_if(
            profile.book.bookProgress, [](const auto& word) { return word && word->isSolved(); });
        AtLeast(game.starsEarned, static_cast<int>(solved), profile.fileId, "stars");
    }
    // The step of the tutorial is never behind the steps that it has done, the complete ones at
    // its head: there the map would offer one already done, and nothing else. Below the first, it
    // is nearest to them too; with none, the first.
    MissionsOnMap& missions = profile.map.missionsOnMap;
    const auto done = std::ranges::find_if_not(missions.tutorial,
                                               [](const auto& record) { return record.complete; });
    AtLeast(missions.tutorialProgressIndex, static_cast<int>(done - missions.tutorial.begin()),
            profile.fileId, "as the step of the tutorial");
    // A vowel that no Verozero eats has nobody to play it. A mission left with none is replaced
    // by the map.
    for (auto* records :
         {&missions.tutorial, &missions.world_1, &missions.world_2, &missions.world_3}) {
        for (MissionIdentifierObject& record : *records) {
            const auto eaten = std::erase_if(record.vowels, [&](const std::string& vowel) {
                return VerozeroHelper::GetVerozeroKeyByVowel(vowel, profile.language).empty();
            });
            if (eaten > 0) {
                Log::Warning("The save of {} holds {} vowels on a mission that no Verozero eats",
                             profile.fileId, eaten);
            }
        }
    }
}

/// Puts the last good copy in the damaged file's place. Null if there is none that is sound, and
/// then the copy is set aside too. Throws FileError.
std::shared_ptr<Profile> RestoreLastGoodCopy(std::string_view fileId) {
    const auto copy = Profile::GetLastGoodCopyPath(fileId);
    if (Files::EntryAt(copy) == Files::Entry::None) return nullptr;
    SaveAsRead read;
    try {
        if (Files::EntryAt(copy) != Files::Entry::File) throw FormatError("It is no file.");
        read = ParseSave(copy);
    } catch (const FormatError& error) {
        // Nothing else is sound.
        if (auto mended = ReadAsItIs(fileId, copy)) return mended->profile;
        Log::Error("The last good copy is damaged too: {}", error.what());
        SetAside(copy);
        return nullptr;
    }
    // The bytes that were parsed go back: a second read could differ. Should the write fail, the
    // child plays on from the copy, and the next save writes the file.
    if (!FileOperations::WriteAllBytes(Profile::GetSaveFilePath(fileId), read.bytes)) {
        Log::Error("The last good copy of {} is not yet in the file's place", fileId);
    }
    Log::Warning("The save of {} was damaged, and its last good copy takes its place", fileId);
    return read.profile;
}

/// Whether a save that names another child of the family, in a place whose last good copy is this
/// child's, is that sibling's, put in the wrong place as a backup brought back may be: taken for
/// this child's, it would be saved over what this child has done, and over its copy too.
bool IsSiblingsSave(const Profile& profile, std::string_view fileId, const Files::Path& copy) {
    if (!Files::IsPlainName(profile.fileId) || !Profile::ProfileExsists(profile.fileId))
        return false;
    std::shared_ptr<Profile> own;
    try {
        own = ParseSave(copy).profile;
    } catch (const FormatError&) {
        return false;  // Without a sound copy of its own, the child keeps what there is.
    } catch (const FileError&) {
        return false;
    }
    return own->fileId == fileId && own->name != profile.name;
}

/// A save whose own id is not its place's is refused if it is a sibling's (FormatError). Any other
/// may be progress that a parent has brought from another device, and is taken; its first save
/// would write over the last good copy of what it replaced, which may now be the only copy of this
/// child's own progress, so that copy is kept aside as damage is, and the parent is told. A save
/// that names no file, as older ones may, is its place's. Throws FileError where the copy cannot
/// be moved, and the save is then not taken.
void WeighSaveOfAnotherId(const SaveAsRead& save, std::string_view fileId) {
    const Profile& profile = *save.profile;
    if (profile.fileId.empty() || profile.fileId == fileId) return;
    const auto copy = Profile::GetLastGoodCopyPath(fileId);
    if (Files::EntryAt(copy) != Files::Entry::File) return;
    if (IsSiblingsSave(profile, fileId, copy)) {
        throw FormatError(
            fmt::format("Error: Profile Could Not Load! It is the save of {}.", profile.fileId));
    }
    // A copy of the same bytes, such as one that has just been put in the place of a lost file,
    // is this save's own, and so replaces nothing of the child's.
    if (Files::Size(copy) == static_cast<std::int64_t>(save.bytes.size()) &&
        Files::ReadBytes(copy) == save.bytes) {
        return;
    }
    const Files::Path aside = Files::SetAside(copy);
    Log::Warning(
        "The save in the place of {} names {}: it is played there, and the last good "
        "copy that it replaces is kept as {}",
        fileId, profile.fileId, aside.filename().string());
    SaveNotices::Raise(SaveNotice::PutInPlace);
}

/// Whatever lies in a save's place counts, so that a save that is no file is never taken for
/// absent; and so does a last good copy alone, which is what is left of a save (ProfileExsists).
std::vector<std::string> FileIdsOnDisk() {
    std::vector<std::string> ids;
    for (auto file : Files::ListEntries(SaveManager::GetSavePath())) {
        if (file.extension() == Profile::lastGoodCopyExtension) file.replace_extension();
        if (file.extension() == Profile::fileExtension &&
            std::ranges::find(ids, file.stem().string()) == ids.end()) {
            ids.push_back(file.stem().string());
        }
    }
    return ids;
}

/// A save or a last good copy that holds a profile, and whose progress it is: the child's whom it
/// names, or its place's where it names nobody, as older versions wrote.
struct HeldSave {
    std::string place;
    bool isSave;
    std::string owner;
    SaveAsRead read;

    Files::Path path() const {
        return isSave ? Profile::GetSaveFilePath(place) : Profile::GetLastGoodCopyPath(place);
    }
    /// Stars, and then coins earned, as the cloud orders two saves of a child.
    std::pair<int, int> progress() const {
        return {read.profile->game.starsEarned, read.profile->game.lifetimeRevenue};
    }
};

/// None where nothing there holds a profile. Throws FileError.
std::optional<HeldSave> ReadHeld(const std::string& place, bool isSave) {
    HeldSave held{.place = place, .isSave = isSave};
    if (Files::EntryAt(held.path()) != Files::Entry::File) return std::nullopt;
    try {
        held.read = ParseSave(held.path());
    } catch (const FormatError&) {
        return std::nullopt;
    }
    held.owner = held.read.profile->fileId.empty() ? place : held.read.profile->fileId;
    return held;
}

/// A child's own progress in their place: their save, or else their last good copy. Throws
/// FileError.
std::optional<HeldSave> OwnInPlace(const std::string& place) {
    if (!Files::IsPlainName(place) || !Profile::ProfileExsists(place)) return std::nullopt;
    for (const bool isSave : {true, false}) {
        if (auto held = ReadHeld(place, isSave); held && held->owner == place) return held;
    }
    return std::nullopt;
}

/// Whether a file that names another child holds only what that child has in their own place:
/// their name, and no more progress. One further on may be all there is of someone's play.
bool IsCopyOfTheirs(const HeldSave& file) {
    const auto own = OwnInPlace(file.owner);
    return own && own->read.profile->name == file.read.profile->name &&
           file.progress() <= own->progress();
}

/// The child's own progress, of all the files that hold it: their save in their place, or else the
/// one that is furthest on, a save before a copy.
const HeldSave* BestOwn(const std::vector<HeldSave>& held, const std::string& child) {
    const HeldSave* best = nullptr;
    for (const HeldSave& each : held) {
        if (each.owner != child) continue;
        if (each.isSave && each.place == child) return &each;
        if (!best ||
            std::pair(each.progress(), each.isSave) > std::pair(best->progress(), best->isSave)) {
            best = &each;
        }
    }
    return best;
}

/// Whether what a file holds lies elsewhere too, so that it may be written over: the same bytes in
/// another file, or, for a last good copy, its child's save, which is never behind it.
bool IsKeptElsewhere(const std::vector<HeldSave>& held, const HeldSave& file) {
    return std::ranges::any_of(held, [&](const HeldSave& other) {
        return &other != &file && other.owner == file.owner &&
               (other.read.bytes == file.read.bytes || (other.isSave && !file.isSave));
    });
}

/// Two children's saves swapped, with their last good copies or without, or those of three turned
/// round, as backups brought back to the wrong places leave them: each child whose progress lies
/// in another child's place is given it back in their own, save and copy. Nothing is lost, so
/// nobody is told. Each step writes one whole file, over only what another file holds too, so a
/// start cut short at any step leaves every child's progress on the device, and the next start
/// goes on from there. What is no child's of the family, or holds no profile, stays where it is.
/// Throws FileError, and then tries again at the next look.
void PutSavesBack() {
    if (*savesPutBack) return;
    std::vector<std::string> places;
    std::vector<HeldSave> held;
    for (const std::string& id : FileIdsOnDisk()) {
        if (!Files::IsPlainName(id) || DefaultSaves::IsNobodys(id)) continue;
        places.push_back(id);
        for (const bool isSave : {false, true}) {
            if (auto each = ReadHeld(id, isSave)) held.push_back(std::move(*each));
        }
    }
    std::vector<std::string> misplaced;
    for (const std::string& child : places) {
        if (std::ranges::any_of(held, [&](const HeldSave& each) {
                return each.owner == child && each.place != child;
            })) {
            misplaced.push_back(child);
        }
    }
    // The copies first: each one written over leaves its child's save where it was.
    for (bool wrote = !misplaced.empty(); wrote;) {
        wrote = false;
        for (const std::string& child : misplaced) {
            for (const bool isSave : {false, true}) {
                const auto there = std::ranges::find_if(held, [&](const HeldSave& each) {
                    return each.place == child && each.isSave == isSave;
                });
                HeldSave file{.place = child, .isSave = isSave};
                if (there != held.end() && there->owner == child) continue;
                // Whatever holds no profile is left for the reading, which sets it aside.
                if (there == held.end() && Files::EntryAt(file.path()) != Files::Entry::None)
                    continue;
                const HeldSave* own = BestOwn(held, child);
                if (!own || (there != held.end() && !IsKeptElsewhere(held, *there))) continue;
                file.owner = child;
                file.read = own->read;
                if (!FileOperations::WriteAllBytes(file.path(), file.read.bytes)) {
                    throw FileError("put back", file.path(),
                                    std::make_error_code(std::errc::io_error));
                }
                Log::Warning("The {} of {} lay in another child's place, and is put back",
                             isSave ? "save" : "last good copy", child);
                if (there != held.end()) {
                    *there = std::move(file);
                } else {
                    held.push_back(std::move(file));
                }
                wrote = true;
            }
        }
    }
    scanned->clear();
    *savesPutBack = true;
}

/// What lies in a place whose every file that holds a profile names another child, such as a copy
/// of one child's save under a number that is no child's; none where any is the place's own.
struct OthersFiles {
    SaveAsRead read;
    /// Whether those children's own lie in their places, so that these are copies.
    bool areCopies = true;
    /// Whether none of them is what the child who plays before any is made played, which is handed
    /// to the child who plays.
    bool areSiblings = true;
};

/// Throws FileError.
std::optional<OthersFiles> OnlyOthers(std::string_view fileId) {
    std::optional<OthersFiles> found;
    for (const bool isSave : {true, false}) {
        auto held = ReadHeld(std::string(fileId), isSave);
        if (!held) continue;
        if (held->owner == fileId) return std::nullopt;
        const bool isCopy = IsCopyOfTheirs(*held);
        if (!found) found = OthersFiles{.read = std::move(held->read)};
        found->areCopies = found->areCopies && isCopy;
        found->areSiblings = found->areSiblings && !DefaultSaves::IsNobodys(held->owner);
    }
    return found;
}

/// The profile of a save read in a place, under the place's id. `savedFileId` is given the id that
/// the save names itself by.
std::shared_ptr<Profile> AsPlacesOwn(std::shared_ptr<Profile> profile, std::string_view fileId,
                                     std::string* savedFileId) {
    if (savedFileId) *savedFileId = profile->fileId;
    // Under any other id it would be saved over a different child's file.
    profile->fileId = fileId;
    MakePlayable(*profile);
    MendOutOfRange(*profile);
    return profile;
}

/// Why a save is read, which decides what becomes of a copy of another child's that lies in its
/// place.
enum class Purpose {
    /// As the save of the child whose place it is, who is to play it: a place that holds only
    /// copies of siblings' saves holds nothing of theirs.
    Play,
    /// For the list of saves, which tells whose a copy is: it is left as it lies, untold.
    List,
    /// Among all the children's saves, as the migration reads them: it is passed over.
    All,
};

/// Null if the file is missing, or was damaged and had no good copy. A damaged file is set aside,
/// and the parent is told. `savedFileId` is given the id that the save names itself by, before it
/// takes its place's. Throws FileError.
std::shared_ptr<Profile> ParseFile(std::string_view fileId, Purpose purpose,
                                   std::string* savedFileId = nullptr) {
    if (!Profile::ProfileExsists(fileId)) return nullptr;
    PutSavesBack();
    // Whose it is is decided before anything is restored or told.
    if (const auto others = OnlyOthers(fileId); others && others->areCopies) {
        switch (purpose) {
            case Purpose::List: return AsPlacesOwn(others->read.profile, fileId, savedFileId);
            case Purpose::All: return nullptr;
            case Purpose::Play:
                // What the default child played is handed to the child who plays.
                if (!others->areSiblings) break;
                Log::Warning(
                    "The place of {} holds only copies of other children's saves, and "
                    "their own is not found: what is there is kept aside",
                    fileId);
                SaveManager::KeepProfileAside(std::string(fileId), "Only other children's saves");
                SaveNotices::Raise(SaveNotice::NotFound);
                return nullptr;
        }
    }
    const auto file = Profile::GetSaveFilePath(fileId);
    std::shared_ptr<Profile> profile;
    try {
        // A link, a pipe or a folder in a save's place is no save, and is not followed or opened.
        // A save is deleted after its last good copy, so a copy alone is what is left of a save.
        if (const auto entry = Files::EntryAt(file); entry != Files::Entry::File) {
            throw FormatError(
                entry == Files::Entry::None
                    ? "Error: Profile Could Not Load! Only its last good copy is left."
                    : "Error: Profile Could Not Load! No file is in its place.");
        }
        const SaveAsRead read = ParseSaveOrMend(fileId, file);
        profile = read.profile;
        WeighSaveOfAnotherId(read, fileId);
    } catch (const FormatError& error) {
        Log::Error(error.what());
        if (Files::EntryAt(file) != Files::Entry::None) SetAside(file);
        profile = RestoreLastGoodCopy(fileId);
        SaveNotices::Raise(profile ? SaveNotice::Restored : SaveNotice::Lost);
        if (!profile) return nullptr;
    }
    return AsPlacesOwn(std::move(profile), fileId, savedFileId);
}

/// Throws FileError if the folder cannot be listed.
SaveManager::ProfileTable ScanProfiles() {
    SaveManager::ProfileTable table;
    for (const std::string& id : FileIdsOnDisk()) {
        try {
            // Not ReadProfile: a look at the list must not turn back a running play time.
            std::string savedFileId;
            if (const auto profile = ParseFile(id, Purpose::List, &savedFileId)) {
                ProfileInfo& info =
                    table.try_emplace(id, id, profile->name, profile->birthYear, profile->language)
                        .first->second;
                info.savedFileId = std::move(savedFileId);
                info.dataFormatInt = profile->dataFormatInt;
            }
        } catch (const FileError& error) {
            Log::Error(error.what());
        }
    }
    return table;
}

/// Gives an old file's profile what play cannot do without.
void MakeCurrent(std::shared_ptr<Profile> profile) {
    if (profile->book.bookProgress.empty()) {
        profile->book.bookProgress = BookData::NewBookProgress(profile->language);
    }
    // A pack of a later version may have other bubble words.
    auto& bubbles = profile->curriculum.bubbleProgress;
    bubbles = CurriculumData::UpdatedBubbleData(bubbles, profile->language);
    *current = std::move(profile);
}

void ForgetMissions() {
    Tamrion::Helpers::EventHelper::onMissionsForgotten.Raise();
    CurrentMission::Forget();
}

/// A file, or a link, a pipe or a folder that was found in a save's place.
void DeleteEntry(const Files::Path& path) {
    if (Files::EntryAt(path) != Files::Entry::File) return Files::DeleteFolder(path);
    Files::Delete(path);
}

void DeleteProfileFiles(std::string_view reason) {
    const auto ids = FileIdsOnDisk();
    for (const std::string& id : ids | std::views::reverse) SaveManager::DeleteProfile(id, reason);
    if (!ids.empty()) Log::Info("<color=red>profiles deleted!</color>");

    for (const auto& file : Files::ListEntries(SaveManager::GetSavePath())) {
        if (file.extension() == damagedExtension ||
            file.extension() == Profile::lastGoodCopyExtension) {
            DeleteEntry(file);
        }
    }
    FileOperations::DeleteTemporaryFiles();
}

Files::Path GetTempAnalyticsFilePath() {
    return SaveManager::GetSavePath() / "analytics.json";
}

}  // namespace

std::shared_ptr<Profile> SaveManager::currentProfile() {
    if (!ProfileLoaded()) throw InvalidOperationError("No profile is loaded");
    return *current;
}

bool SaveManager::ProfileLoaded() {
    return *current != nullptr;
}

IPlayingChild& SaveManager::playingChild() {
    static CurrentProfile child;
    return child;
}

bool SaveManager::ChangeProfile(std::string fileId) {
    ForgetMissions();
    ReloadProfilesOnDisk();
    std::shared_ptr<Profile> profile;
    try {
        profile = ReadProfile(fileId);
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
    if (!profile) {
        Log::Error("Profile not found!");
        return false;
    }
    MakeCurrent(std::move(profile));
    Tamrion::Helpers::EventHelper::onProfileLoaded.Raise(fileId);
    return true;
}

void SaveManager::ReloadCurrentProfile() {
    auto profile = ReadProfile(currentProfile()->fileId);
    if (!profile) throw Error("Profile not found!");
    MakeCurrent(std::move(profile));
}

void SaveManager::UnloadCurrentProfile() {
    current->reset();
    ReloadProfilesOnDisk();
    LanguagePacks().UnloadLanguagePack();
}

bool SaveManager::CreateNewProfile(const ProfileInfo& profileInfo, std::string_view reason) {
    LogInDevelopment("Creating new savegame!");
    return Profile().InitProfile(profileInfo, reason);
}

const std::filesystem::path& SaveManager::GetSavePath() {
    return Folders::save();
}

SaveManager::ProfileTable SaveManager::profilesOnDisk() {
    if (scanned->empty()) *scanned = GetProfilesOnDisk();
    return *scanned;
}

SaveManager::ProfileTable SaveManager::GetProfilesOnDisk() {
    try {
        return ScanProfiles();
    } catch (const FileError& error) {
        Log::Error(error.what());
        return {};
    }
}

void SaveManager::ReloadProfilesOnDisk() {
    scanned->clear();
}

bool SaveManager::ProfilesExist() {
    try {
        // Whether there is one needs no save to be read.
        return !scanned->empty() || !FileIdsOnDisk().empty();
    } catch (const FileError& error) {
        // "None" could start a child afresh over a save that is there.
        Log::Error(error.what());
        return true;
    }
}

std::vector<std::string> SaveManager::FileIdsOnDisk() {
    return v3::FileIdsOnDisk();
}

bool SaveManager::ProfileExists(std::string_view fileId) {
    try {
        return ParseFile(fileId, Purpose::Play) != nullptr;
    } catch (const FileError& error) {
        // "No" would send the child to the introduction, which writes a new profile over this one.
        Log::Error(error.what());
        return true;
    }
}

std::shared_ptr<Profile> SaveManager::ReadProfile(std::string_view fileId) {
    auto profile = ParseFile(fileId, Purpose::Play);
    if (profile) profile->AdoptReadPlayTime();
    return profile;
}

std::vector<std::shared_ptr<Profile>> SaveManager::ReadAllProfiles() {
    std::vector<std::shared_ptr<Profile>> profiles;
    for (const std::string& id : FileIdsOnDisk()) {
        if (auto profile = ParseFile(id, Purpose::All)) {
            profile->AdoptReadPlayTime();
            profiles.push_back(std::move(profile));
        }
    }
    return profiles;
}

std::shared_ptr<Profile> SaveManager::ReadProfileFromBytes(std::string_view bytes) {
    try {
        auto profile = Parse(bytes);
        profile->AdoptReadPlayTime();
        return profile;
    } catch (const FormatError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

void SaveManager::DeleteProfile(std::string fileId, std::string_view reason) {
    if (!Profile::ProfileExsists(fileId)) return Log::Error("profile does not exsist!");
    Log::Info("Deleting: " + fileId);
    // The file goes last, so that a deletion that fails leaves no trace of having happened: at
    // most the file's last good copy is gone, and its next save writes one.
    DeleteEntry(Profile::GetLastGoodCopyPath(fileId));
    DeleteEntry(Profile::GetSaveFilePath(fileId));
    ReloadProfilesOnDisk();
    ProfileHistory::Log("DELETED_PROFILE " + fileId, reason);
    Preferences::SetInt(Profile::PlayTimeKey(fileId), 0);
}

void SaveManager::KeepProfileAside(std::string fileId, std::string_view reason) {
    if (!Profile::ProfileExsists(fileId)) return Log::Error("profile does not exsist!");
    // The copy first, as in a deletion, so that a move that fails leaves a save that counts.
    for (const auto& file :
         {Profile::GetLastGoodCopyPath(fileId), Profile::GetSaveFilePath(fileId)}) {
        if (Files::EntryAt(file) == Files::Entry::None) continue;
        const Files::Path aside = Files::SetAside(file);
        Log::Warning("The profile {} is kept as {}", fileId, aside.filename().string());
    }
    ReloadProfilesOnDisk();
    ProfileHistory::Log("KEPT_ASIDE_PROFILE " + fileId, reason);
    Preferences::SetInt(Profile::PlayTimeKey(fileId), 0);
}

void SaveManager::KeepCopyOfProfileAside(std::string fileId, std::string_view reason) {
    const auto copy = Profile::GetLastGoodCopyPath(fileId);
    const auto file = Profile::GetSaveFilePath(fileId);
    if (Files::EntryAt(copy) != Files::Entry::File) {
        if (Files::EntryAt(file) != Files::Entry::File)
            return Log::Error("profile does not exsist!");
        // The save is never moved: a cut before the next one is written leaves it in its place.
        Files::Replace(copy, Files::ReadBytes(file));
    }
    const Files::Path aside = Files::SetAside(copy);
    Log::Warning("A copy of the profile {} is kept as {}", fileId, aside.filename().string());
    ReloadProfilesOnDisk();
    ProfileHistory::Log("KEPT_ASIDE_PROFILE " + fileId, reason);
}

void SaveManager::DeleteAllData(std::string_view reason) {
    if (const auto analytics = AnalyticsManagement::AnalyticsHelper::GetAPI(false)) {
        analytics->ClearUserProperties();
    }
    ForgetMissions();
    if (TimeManagerSingleton::instance) TimeManagerSingleton::instance->sceneObject()->DestroyNow();
    UnloadCurrentProfile();

    if (v2::SaveManager::SaveGameExists()) {
        v2::SaveManager::DeleteAllData(true);
        Log::Info("<color=red>Legacy save deleted!</color>");
    }
    DeleteProfileFiles(reason);
    Account::Delete(reason);
    LocalSettings::Delete();
    TumoDiagnostics::DeletePackage();
    if (Files::Exists(GetTempAnalyticsFilePath())) {
        Files::Delete(GetTempAnalyticsFilePath());
        Log::Info("<color=red>Temp Analytics deleted!</color>");
    }
    LanguagePacks().DeleteDownloadedPacks();

    Preferences::DeleteAll();
    if (Preferences::Save()) Log::Info("<color=red>Playerprefs deleted!</color>");
}

}  // namespace Tumo::SaveManagment::v3
