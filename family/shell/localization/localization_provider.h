#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"

/// The string table of the framework's own texts.
inline constexpr const char* familyTable = "ZevrinFamily";

class ILocalizationProvider {
public:
    using Arguments = std::vector<std::string>;

    virtual ~ILocalizationProvider() = default;

    /// In the selected locale; empty if there is no such key.
    virtual std::string LocalizeText(std::string_view key, const Arguments& args = {}) const = 0;
    virtual Task<> Initialize() = 0;
};

/// Looks texts up in one string table.
class LocalizationProvider final : public ILocalizationProvider {
public:
    explicit LocalizationProvider(std::string tableReference)
        : tableReference_(std::move(tableReference)) {}

    std::string LocalizeText(std::string_view key, const Arguments& args = {}) const override;
    /// Selects the locale that suits the device.
    Task<> Initialize() override;

private:
    std::string tableReference_;
};

namespace LocalizationUtility {

/// Of the selected locale, such as "pt-BR", as the sign-in page and the videos know it: a
/// region's table that only writes its language's texts as the region does, such as "fr-CA",
/// gives its language's code.
std::string GetApplicationLanguageCode();

}  // namespace LocalizationUtility
