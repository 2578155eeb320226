#include "platform/storage/preferences.h"

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <variant>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"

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
class Store {
public:
    const Values& values() {
        Open();
        return values_;
    }

    Values& Change() {
        Open();
        changed_ = true;
        return values_;
    }

    bool Save() {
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
        // A disk that a test makes fail counts its operations, which must then come in one order.
        if (Time::isSimulated() && FileFaults::isPlanned()) {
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

    // Not the constructor's work: it may log, and whoever hears that may ask for a preference.
    void Open() {
        if (std::exchange(opened_, true) || !Files::Exists(file_) || Load(file_)) return;
        changed_ = Files::Exists(spare_) && Load(spare_);
    }

    bool Load(const Files::Path& file) {
        try {
            values_ = ReadJson<Values>(Files::ReadBytes(file));
            return true;
        } catch (const Error& error) {
            Log::Warning("The preferences in {} are damaged: {}", file.string(), error.what());
            return false;
        }
    }

    void StartWrite(std::launch how) {
        changed_ = false;
        nextWrite_ = Time::realTime() + secondsBetweenWrites;
        write_ = std::async(how, [values = values_, file = file_, spare = spare_] {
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
    bool opened_ = false;
    bool changed_ = false;
    bool failing_ = false;
    double nextWrite_ = 0;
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
    if (Get<T>(key) != value) store->Change().insert_or_assign(std::string(key), std::move(value));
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
    if (Has(key)) store->Change().erase(std::string(key));
}

void Preferences::DeleteAll() {
    store->Change().clear();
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
