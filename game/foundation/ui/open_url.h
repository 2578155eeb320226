#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// Opens a web page whose address is one of the translated texts. Wire OnClick to a button.
class OpenUrl final : public Behaviour {
public:
    static constexpr bool copyable = true;

    std::string localizationString;

    void OnClick();
};
