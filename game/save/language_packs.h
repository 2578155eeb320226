#pragma once

/// What the saves do to the language packs, which the content keeps: the content implements it, and
/// the app hands it to AddSaveResources.
class ILanguagePacks {
public:
    /// Closes the pack that is open, once its child has gone.
    virtual void UnloadLanguagePack() = 0;
    /// Those of every language.
    virtual void DeleteDownloadedPacks() = 0;

protected:
    ~ILanguagePacks() = default;
};

/// Throws InvalidOperationError before the saves' resources are added.
ILanguagePacks& LanguagePacks();
