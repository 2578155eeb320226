#pragma once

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

/// Lists a scene such as "US_EnglishBook" for every language, at indexes from this one on.
void AddBookScenes(int firstIndex);
