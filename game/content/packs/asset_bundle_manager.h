#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/packs/asset_bundle_meta.h"
#include "platform/async/task.h"
#include "platform/scene/behaviour.h"

class AssetBundle;
class AudioClip;
class ILanguagePacks;
enum class Language;

/// An open pack.
struct LanguagePack {
    Ref<AssetBundle> assetBundle;
    std::shared_ptr<const AssetBundleMeta> meta;
    Language language{};
};

/// Keeps the current child's language pack open, which holds all the narration. A pack is built in
/// or downloaded, and a downloaded one wins. One is open at a time, and is reached statically.
///
/// The component opens the pack as its scene starts, and leaves for the download scene when the
/// pack is missing or the service has a newer one. Without a service nothing is ever sent.
class AssetBundleManager final : public Behaviour {
public:
    static inline Ref<AssetBundleManager> instance;

    /// What the saves may do to the packs.
    static ILanguagePacks& packs();

    void LoadLanguagePack();
    /// Makes this language's pack the open one; null if it has none. A download that is damaged or
    /// half there is deleted, and the built-in pack is taken. Throws FileError if the download is
    /// there but cannot be read just now.
    static const LanguagePack* GetAssetBundleForLanguage(Language language);
    /// Its clips end with it.
    static void UnloadLanguagePack();

    // The open pack

    static bool AssetBundleFinishedLoading() { return currentLanguagePack() != nullptr; }
    /// Null if none is open.
    static const LanguagePack* currentLanguagePack();
    /// Logs an error and gives nothing if the pack lacks it.
    static Ref<AudioClip> GetAudioClipFromAssetBundle(const std::string& assetName,
                                                      bool alreadyEscaped);
    static std::vector<std::string> GetAllAssetsFromBundleWithPath(const std::string& path);
    static std::vector<Ref<AudioClip>> GetAudioClipsAtPath(const std::string& path);

    // What is on the device

    /// As in paths and addresses: "us_english".
    static std::string BundleName(Language language);
    /// Null, and on the way to the download scene, if there is none. Null, with an error in the
    /// log, if the downloaded one cannot be read just now.
    static std::shared_ptr<const AssetBundleMeta> GetAssetBundleMetaForLanguage(Language language);
    static std::vector<Language> GetLanguagesOnDisk();
    static bool MetaForLanguageExsists(Language language);
    static bool AssetBundleExsists(Language language);
    static bool DownloadedAssetBundleExsists(Language language);
    static bool GetAssetBundleMetaForDownloadedLanguageExsists(Language language);
    /// "Local" is built in.
    static bool LocalAssetBundleExsists(Language language);
    static bool LocalAssetBundleMetaExsists(Language language);
    static std::filesystem::path GetDownloadedAssetBundlePath(Language language);
    static std::filesystem::path GetAssetbundleMetaPath(Language language);
    static void DeleteDownloadedAssetBundles();
    /// Deletes the current language's download, and goes to the download scene.
    static void PrepareToDownloadUpdatedBundle();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    static void FindMissingPack(Language language);
    /// Then the boot scene sends the child on again.
    Task<> BootWhenAskedToTryAgain();
    static void On_LanguagePackLoaded();

    static Routine LookForUpdatedLanguagePack();
    static Routine UpdateOrLeaveDownloadScene();
    /// Answers nothing if the service cannot say.
    static Routine NewerVersionExsistsOnServer(std::function<void(std::optional<bool>)> answer);

    RoutineHandle versionCheck_;
    bool hasLooked_ = false;
};

namespace AssetBundleUtility {

/// Whether the language has a whole pack, downloaded or built in. It does not look inside.
bool IntegrityCheck(Language language);

}  // namespace AssetBundleUtility

namespace Tamrion::Helpers {

/// Has the pack open before anything in its scene starts. It comes after the manager.
class ForceLoadBundle final : public Behaviour {
    void OnCreate() override { AssetBundleManager::instance->LoadLanguagePack(); }
};

}  // namespace Tamrion::Helpers
