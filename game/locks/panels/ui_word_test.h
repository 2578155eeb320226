#pragma once

#include "platform/scene/behaviour.h"

class TextInput;

/// For developers: fills its UI object with a field and a button that open the writing lock on
/// any text.
class UIWordTest final : public Behaviour {
private:
    void OnStart() override;
    void Accept();

    Ref<TextInput> inputField_;
};
