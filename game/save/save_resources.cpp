#include "game/save/save_resources.h"

#include "game/save/language_packs.h"
#include "platform/core/error.h"
#include "platform/core/static.h"

namespace {

// Set here alone, as the game's resources are added.
Static<ILanguagePacks*> languagePacks;

}  // namespace

ILanguagePacks& LanguagePacks() {
    if (!*languagePacks) throw InvalidOperationError("The saves' resources are not added yet");
    return **languagePacks;
}

void AddSaveResources(ILanguagePacks& packs) {
    *languagePacks = &packs;
}
