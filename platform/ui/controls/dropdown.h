#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/control.h"

class Canvas;
class Label;

/// A choice of one among several texts. A tap opens their list over everything else on its canvas.
class Dropdown final : public Control {
public:
    static constexpr bool copyable = true;

    /// With the option's index; only on a change, be it by a finger or by SetValue.
    Event<int> onValueChanged;

    /// Shows the chosen option.
    Ref<Label> caption;

    const std::vector<std::string>& options() const { return options_; }
    /// Replaces the options and chooses the first, without raising the event.
    void SetOptions(std::vector<std::string> options);

    /// The chosen index; 0 when there are no options.
    int value() const { return value_; }
    /// Clamps it to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty when there are no options.
    std::string chosenText() const;

    /// Each entry of the open list is an object named "Option: <text>".
    bool isOpen() const;
    void Open();
    void Close();

private:
    void OnCreate() override { SetValueWithoutNotify(value_); }
    void OnDisable() override;
    void OnClicked() override { Open(); }

    void BuildList(const Ref<Canvas>& canvas);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
};
