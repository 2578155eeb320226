#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/widgets/elements.h"

namespace Tumo {

/// Keeps the Label or WorldText of its object in the current language.
class LocalizedText final : public Behaviour {
public:
    static constexpr bool copyable = true;

    explicit LocalizedText(std::string key) : key_(std::move(key)) {}
    /// By the key's position in LocalizationManager::TextKeys.
    explicit LocalizedText(int selectedKey) : selectedKey_(selectedKey) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    std::string key_;
    int selectedKey_ = 0;
};

}  // namespace Tumo

/// A label that shows a key's translation:  AddLocalizedLabel(panel, "Title", {}, "Pause.Title");
Ref<Label> AddLocalizedLabel(const UiParent& parent, std::string name, const Place& place,
                             std::string key, const LabelOptions& options = {});

/// Makes a widget's text a key's translation:  Localize(AddTextButton(...), "Generic.Alert.Retry");
template <class Widget>
Ref<Widget> Localize(Ref<Widget> widget, std::string key) {
    const Ref<Label> label = UiParent(widget).object->template GetInChildren<Label>();
    label->sceneObject()->Add<Tumo::LocalizedText>(std::move(key));
    return widget;
}
