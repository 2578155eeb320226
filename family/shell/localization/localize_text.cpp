/*
 * Ties labels to entries of the string tables. Enabling, a change of locale and a new reference or
 * argument all lead to UpdateString, which writes the label anew.
 */
#include "family/shell/localization/localize_text.h"

#include "family/shell/localization/localization_provider.h"
#include "platform/ui/graphics/label.h"

LocalizedString FamilyText(std::string key, StringTables::Arguments arguments) {
    return {familyTable, std::move(key), std::move(arguments)};
}

void LocalizeText::SetStringReference(LocalizedString reference) {
    reference_ = std::move(reference);
    UpdateString();
}

void LocalizeText::UpdateArgument(std::string argument) {
    reference_.arguments = {std::move(argument)};
    UpdateString();
}

void LocalizeText::OnEnable() {
    StringTables::onLocaleChanged.Subscribe(this, &LocalizeText::UpdateString);
    UpdateString();
}

void LocalizeText::UpdateString() {
    // Found once and then kept; a label that is hidden at the time counts too.
    if (!text) text = sceneObject()->GetInChildren<Label>(Inactive::Include);
    text->SetText(reference_.text());
}
