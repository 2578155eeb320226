#pragma once

#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// Makes the book, and composes the HUD for it.
class BookSpawner final : public Behaviour {
public:
    Template bookTemplate;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Lists a scene such as "US_EnglishBook" for every language, at indexes from this one on. Each
/// begins with `buildInterface`, which makes the HUD with its back button and the managers that
/// the book needs.
void AddBookScenes(int firstIndex, const std::function<void()>& buildInterface);
