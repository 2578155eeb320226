#pragma once

class ILanguagePacks;

/// Takes from the folders above what the saves ask of them: the content's language packs. It comes
/// right after the foundation's resources.
void AddSaveResources(ILanguagePacks& packs);
