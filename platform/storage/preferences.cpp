#include "platform/storage/preferences.h"

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

}  // namespace

template <>
struct JsonForm<Value> {
    static void Write(JsonWriter out, const Value& value) {
        std::visit([&]<class T>(const T& held) { JsonForm<T>::Write(out, held); }, value);
    }
    static void Read(const JsonReader& in, Value& value) {
        if (in.Tree().is_number_integer()) return JsonForm<int>::Read(in, value.emplace<int>());
        if (in.Tree().is_number()) return JsonForm<float>::Read(in, value.emplace<float>());
        value = in.Text();
    }
};

namespace {

/// The values, and the two files that hold them.
///
/// Files that are there but cannot be read just now are never written: that would put this run's
/// few values in the place of all the others. Until a read succeeds, the changes are kept aside,
/// and they are laid over what is read then.
class Store {
public:
    const Values& values() {
        Open();
        return values_;
    }

    void Put(std::string key, Value value) { Change({std::move(key), std::move(value)}); }
    void Erase(std::string key) { Change({std::move(key), std::nullopt}); }
    void Clear() {
        Change({std::nullopt, std::nullopt});
        spareValues_.clear();
    }

    /// Empty unless both files were read, and the first was taken.
    const Values& spareValues() {
        Open();
        return spareValues_;
    }

    bool isReadable() {
        Open();
        return !unread_;
    }

    bool Save() {
        Open();
        if (unread_) return false;
        FinishWrite();
        if (changed_) StartWrite(std::launch::deferred);
        FinishWrite();
        return !changed_;
    }

    void Update() {
        if (write_.valid() &&
            write_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        FinishWrite();
        if (!changed_ || Time::realTime() < nextWrite_) return;
        Open();
        if (unread_) {
            nextWrite_ = Time::realTime() + secondsBetweenWrites;
        } else if (Time::isSimulated() && FileFaults::isPlanned()) {
            // A disk that a test makes fail counts its operations, which must then come in one
            // order.
            Save();
        } else {
            StartWrite(std::launch::async);
        }
    }

    void EndFrame() {
        if (Time::isSimulated()) FinishWrite();
    }

private:
    static constexpr double secondsBetweenWrites = 0.5;

    /// A key and its new value; without a value the key goes, and without a key they all go.
    struct Edit {
        std::optional<std::string> key;
        std::optional<Value> value;
    };

    /// Unmarked is a file that may be preferences written before files were marked as this
    /// store's, or anything else that reads as values. Malformed is one of this store's that holds
    /// bytes that are not UTF-8, and so reads only without the values where they are.
    enum class Outcome { Read, Malformed, Unmarked, Missing, Damaged, Unreadable };

    /// Every file that this store writes holds it, and nothing else does.
    static constexpr std::string_view mark = "Preferences.format";
    static constexpr int format = 1;
    /// Any other than U+FFFD tells where malformed bytes were; a noncharacter, which texts hardly
    /// hold, makes no two keys alike.
    static constexpr char32_t malformedStandIn = U'\uFFFE';

    void Change(Edit edit) {
        Open();
        if (unread_) edits_.push_back(edit);
        Apply(std::move(edit), values_);
        changed_ = true;
    }

    static void Apply(Edit edit, Values& values) {
        if (!edit.key) {
            values.clear();
        } else if (edit.value) {
            values.insert_or_assign(std::move(*edit.key), std::move(*edit.value));
        } else {
            values.erase(*edit.key);
        }
    }

    // Not the constructor's work: it may log, and whoever hears that may ask for a preference.
    // While the files cannot be read, a look tries again now and then.
    void Open() {
        if (opened_ && (!unread_ || Time::realTime() < nextRead_)) return;
        opened_ = true;
        Values main, second;
        const Outcome first = Load(file_, main);
        const Outcome other = first == Outcome::Read ? Outcome::Missing : Load(spare_, second);
        spareValues_.clear();
        if (first == Outcome::Read) LoadSpareQuietly();
        if (other == Outcome::Unreadable ||
            (first == Outcome::Unreadable && other != Outcome::Read &&
             other != Outcome::Unmarked)) {
            return GiveUpReading();
        }
        Values read;
        bool rewrite = false;
        if (first == Outcome::Read) {
            read = std::move(main);
        } else if (other == Outcome::Read) {
            // An object that is not marked, such as one that another program or a later version
            // wrote, is not taken for all the values: the spare is never written over with it.
            if (first == Outcome::Unmarked)
                Log::Warning("The preferences in {} are not this game's", file_.string());
            read = std::move(second);
            rewrite = first != Outcome::Unreadable;
        } else if (first == Outcome::Malformed) {
            // Nothing sound is left to restore the values that it lacks, but the others are kept.
            read = std::move(main);
        } else if (other == Outcome::Malformed) {
            read = std::move(second);
            rewrite = true;
        } else if (first == Outcome::Unmarked) {
            read = std::move(main);  // Written before files were marked.
        } else if (other == Outcome::Unmarked) {
            read = std::move(second);
            rewrite = first != Outcome::Unreadable;
        } else if ((first == Outcome::Damaged || other == Outcome::Damaged) && !SetBothAside()) {
            return GiveUpReading();
        }
        if (std::exchange(unread_, false)) {
            Log::Info("The preferences can be read again");
            rewrite = rewrite || !edits_.empty();
            for (Edit& edit : std::exchange(edits_, {})) Apply(std::move(edit), read);
        }
        values_ = std::move(read);
        changed_ = changed_ || rewrite;
    }

    /// Each key is given once, as this store writes them: a key given twice, whose last value
    /// would hide the others, is damage. So are bytes that are not UTF-8, which it never writes:
    /// read as U+FFFD, they would pass for a value that it wrote. Throws FormatError.
    static Values ReadValues(std::string_view bytes) {
        return ReadJson<Values>(bytes, {.rejectRepeatedKeys = true, .rejectMalformedText = true});
    }

    /// The values of a file that holds bytes that are not UTF-8, without those where any of them
    /// are, in the key or in the text: the others are as sound as in any file. Throws FormatError
    /// where even those cannot be read.
    static Values ValuesBesideMalformedBytes(std::string_view bytes,
                                             std::vector<std::string>& leftOut) {
        // Where the bytes lie, two readings with different stand-ins for them differ.
        const Json read = ParseJson(bytes, {.rejectRepeatedKeys = true});
        const Json other =
            ParseJson(Unicode::FromBytes(bytes, malformedStandIn), {.rejectRepeatedKeys = true});
        if (!read.is_object() || !other.is_object() || read.size() != other.size())
            throw FormatError("It holds no values.");
        Json sound = Json::object();
        for (auto value = read.begin(), same = other.begin(); value != read.end();
             ++value, ++same) {
            if (value.key() == same.key() && *value == *same) {
                sound[value.key()] = *value;
            } else {
                leftOut.push_back(Strings::Printable(value.key(), Strings::longestQuote));
            }
        }
        return FromJson<Values>(sound);
    }

    /// Leaves `values` as they were unless it can read them all, or all but those where bytes that
    /// are not UTF-8 lie.
    Outcome Load(const Files::Path& file, Values& values) {
        // Whatever else is in its place, such as a pipe, a link to one, or a folder, holds none.
        if (!Files::Exists(file)) return Outcome::Missing;
        std::string bytes;
        try {
            bytes = Files::ReadBytes(file);
        } catch (const FileError& error) {
            if (!unread_) Log::Error("The preferences cannot be read just now: {}", error.what());
            return Outcome::Unreadable;
        }
        bool isWhole = true;
        try {
            values = ReadValues(bytes);
        } catch (const Error& error) {
            std::vector<std::string> leftOut;
            try {
                values = ValuesBesideMalformedBytes(bytes, leftOut);
            } catch (const Error&) {
                Log::Warning("The preferences in {} are damaged: {}", file.string(), error.what());
                return Outcome::Damaged;
            }
            Log::Warning("The preferences in {} are damaged: {}, in the values of {}",
                         file.string(), error.what(), Strings::Join(leftOut, ", "));
            isWhole = false;
        }
        const auto found = values.find(mark);
        if (found == values.end()) return Outcome::Unmarked;
        values.erase(found);
        return isWhole ? Outcome::Read : Outcome::Malformed;
    }

    /// The spare beside a file that was read, for whoever finds one of its values damaged. It is
    /// nothing that must be there, and so nothing is said of it.
    void LoadSpareQuietly() {
        try {
            if (!Files::Exists(spare_)) return;
            Values values = ReadValues(Files::ReadBytes(spare_));
            if (values.erase(std::string(mark)) == 1) spareValues_ = std::move(values);
        } catch (const Error&) {
        }
    }

    /// Neither file can be used, but they are kept for whoever looks into what damaged them, and
    /// nothing is written over them. False if they cannot be moved just now.
    bool SetBothAside() {
        try {
            for (const Files::Path& file : {file_, spare_}) {
                if (!Files::Exists(file)) continue;
                const Files::Path aside = Files::SetAside(file);
                Log::Error("The damaged preferences are kept as {}", aside.filename().string());
            }
            return true;
        } catch (const FileError& error) {
            Log::Error("The damaged preferences cannot be set aside: {}", error.what());
            return false;
        }
    }

    void GiveUpReading() {
        unread_ = true;
        nextRead_ = Time::realTime() + secondsBetweenWrites;
    }

    void StartWrite(std::launch how) {
        changed_ = false;
        nextWrite_ = Time::realTime() + secondsBetweenWrites;
        Values marked = values_;
        marked.insert_or_assign(std::string(mark), format);
        write_ = std::async(how, [values = std::move(marked), file = file_, spare = spare_] {
            const std::string text = WriteJson(values, {.indented = true});
            Files::CreateFolder(file.parent_path());
            Files::Replace(file, text);
            Files::Replace(spare, text);
        });
    }

    void FinishWrite() {
        if (!write_.valid()) return;
        try {
            write_.get();
            failing_ = false;
        } catch (const FileError& error) {
            changed_ = true;
            // Once, not at every retry on a full disk.
            if (!std::exchange(failing_, true)) {
                Log::Error("The preferences are not saved: {}", error.what());
            }
        }
    }

    const Files::Path file_ = Folders::platform() / "preferences.json";
    const Files::Path spare_ = Folders::platform() / "preferences.spare.json";
    Values values_;
    Values spareValues_;
    bool opened_ = false;
    bool unread_ = false;
    /// Made while the files could not be read.
    std::vector<Edit> edits_;
    bool changed_ = false;
    bool failing_ = false;
    double nextWrite_ = 0;
    double nextRead_ = 0;
    std::future<void> write_;
};

Static<Store> store;

template <class T>
std::optional<T> Get(std::string_view key) {
    const auto found = store->values().find(key);
    if (found == store->values().end() || !std::holds_alternative<T>(found->second)) return {};
    return std::get<T>(found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (Get<T>(key) != value) store->Put(std::string(key), std::move(value));
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get<int>(key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::Has(std::string_view key) {
    return store->values().contains(key);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store->values()) keys.push_back(key);
    return keys;
}

void Preferences::Delete(std::string_view key) {
    if (Has(key)) store->Erase(std::string(key));
}

void Preferences::DeleteAll() {
    store->Clear();
}

std::optional<std::string> Preferences::SpareString(std::string_view key) {
    const Values& spare = store->spareValues();
    const auto found = spare.find(key);
    if (found == spare.end() || !std::holds_alternative<std::string>(found->second)) return {};
    return std::get<std::string>(found->second);
}

bool Preferences::CanBeRead() {
    return store->isReadable();
}

bool Preferences::Save() {
    return !store.exists() || store->Save();
}

void Preferences::Update() {
    if (store.exists()) store->Update();
}

void Preferences::EndFrame() {
    if (store.exists()) store->EndFrame();
}
