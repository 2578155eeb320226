#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/text/string_tables.h"

class Label;

/// An entry of the framework's table.
LocalizedString FamilyText(std::string key, StringTables::Arguments arguments = {});

/// Keeps a label in step with a localized string.
class LocalizeText final : public Behaviour {
public:
    static constexpr bool copyable = true;

    explicit LocalizeText(LocalizedString reference = {}) : reference_(std::move(reference)) {}

    /// Unless set, the first on or below its object.
    Ref<Label> text;

    const LocalizedString& stringReference() const { return reference_; }
    void SetStringReference(LocalizedString reference);
    /// Makes this the string's one argument.
    void UpdateArgument(std::string argument);

private:
    void OnEnable() override;
    void OnDisable() override { StringTables::onLocaleChanged.Unsubscribe(this); }
    void UpdateString();

    LocalizedString reference_;
};

/// Captions a label or a widget from the framework's table, and gives it back:
///
///     auto skip = Localized(AddTextButton(panel, "Skip", {}), "skip");
template <class Widget>
Ref<Widget> Localized(Ref<Widget> widget, std::string key) {
    widget->sceneObject()->template Add<LocalizeText>(FamilyText(std::move(key)));
    return widget;
}
