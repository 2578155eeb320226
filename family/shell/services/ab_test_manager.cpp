/*
 * Fetches this device's experiment groups, filters them, stores them as JSON under one key and
 * sets each as a user property in analytics. Lookups read that stored JSON every time instead of a
 * field, so they also work before the first fetch of a run.
 */
#include "family/shell/services/ab_test_manager.h"

#include "family/shell/localization/system_locale_selector.h"
#include "family/shell/services/optional_service.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"
#include "services/analytics/analytics.h"
#include "services/persistence/data_storage.h"

namespace {

using Groups = OrderedMap<std::string, std::string>;

struct SplitToolResponse {
    std::optional<OrderedMap<std::string, Json>> Content;

    void Describe(JsonFields& f) { f("Content", Content); }
};

std::string AppStoreName() {
    const std::string& platform = Device::facts().platform;
    if (platform == "iOS" || platform == "macOS") return "apple";
    return platform == "Android" ? "android" : "";
}

}  // namespace

std::string ABTestManager::GetSplitToolUrl() const {
    // The empty result travels on into OptionalService::Send, which fails without a request, and
    // FetchExperiments then ends quietly.
    if (endpoint_.empty()) return "";
    return endpoint_ + "?" +
           Url::BuildQuery({{"uuid", Device::InstallId()},
                            {"primary_usage", "social"},
                            {"lang", ZevrinFamilySystemLocaleSelector::GetCurrentCulture()},
                            {"app_store", AppStoreName()}});
}

Task<> ABTestManager::FetchExperiments() {
    try {
        const HttpResponse response = co_await OptionalService::Send({.url = GetSplitToolUrl()});
        TakeAnswer(response.body);
    } catch (const HttpError& error) {
        if (OptionalService::IsNotSetUp(std::current_exception())) co_return;
        Log::Error(error.response().error);
        analytics_->LogEvent("Get SplitTool A/B groups Failed",
                             {{"result", EnumName(error.response().outcome)},
                              {"error", error.response().error},
                              {"error_type", NameOf(typeid(HttpRequest))}});
    }
}

void ABTestManager::TakeAnswer(const std::string& body) {
    // A null answer skips both branches below: no warning, and an empty set of groups.
    const auto answer = ReadJson<std::optional<SplitToolResponse>>(body, {.ignoreCase = true});
    Groups groups;
    if (answer && answer->Content) {
        for (const auto& [name, value] : *answer->Content) {
            // Both tests must hold. With "experiment_color":"blue", "experiment_size":2 and
            // "theme":"dark", only the first is kept: the second is no string and the third lacks
            // the word.
            if (Strings::Contains(name, "experiment") && value.is_string())
                groups.Set(name, value.get<std::string>());
        }
    } else if (answer) {
        Log::Warning("did not get content when fetching from SplitTool");
    }
    // Replaces the whole cache, not single entries. If it held groups a and b and the answer
    // brings only b, a lookup of a finds nothing from now on. An answer without content empties
    // it.
    dataStorage_->SetString(CacheStorageKey, WriteJson(groups));
    for (const auto& [name, group] : groups) analytics_->SetUserProperty(name, group);
}

std::optional<std::string> ABTestManager::GetExperimentValue(
    const std::string& experimentName) const {
    // The default "{}" parses to an empty map, so a lookup before any fetch ends in the error
    // below.
    const auto groups = ReadJson<Groups>(dataStorage_->GetString(CacheStorageKey, "{}"));
    if (const std::string* group = groups.Find(experimentName)) return *group;
    Log::Error("Tried to fetch non existent A/B experiment {}", experimentName);
    return std::nullopt;
}
