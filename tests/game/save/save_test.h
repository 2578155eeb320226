/*
 * Gives the save tests direct access to the files behind a profile, past SaveManager, so that they
 * can compare bytes, change the JSON or make file operations fail. The paths come from Profile,
 * SaveManager and ProfileHistory, so the helpers look where the app itself reads and writes.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/content/localization/localization_manager.h"
#include "game/save/profile_history.h"
#include "game/save/save_manager.h"
#include "platform/scene/resources.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"

/// For tests that look at the save files, and spoil them.
class SaveTest : public AppTest {
protected:
    static std::filesystem::path PathOf(const std::string& id) {
        return Profile::GetSaveFilePath(id);
    }
    static std::string BytesOf(const std::string& id) { return Files::ReadBytes(PathOf(id)); }
    static Json Stored(const std::string& id) { return ParseJson(BytesOf(id)); }

    // Writes the profile file alone, so the last good copy keeps the former contents.
    static void EditStored(const std::string& id, const std::function<void(Json&)>& edit) {
        Json json = Stored(id);
        edit(json);
        Files::Write(PathOf(id), WriteJson(json));
    }

    // Empty where there is no history file yet, so a test can compare without asking for the file
    // first.
    static std::string History() {
        const auto file = ProfileHistory::GetFilePath();
        return Files::Exists(file) ? Files::ReadText(file) : "";
    }

    /// The names of the files directly in the save folder.
    static std::vector<std::string> SaveFiles() {
        std::vector<std::string> names;
        for (const auto& file : Files::List(SaveManager::GetSavePath()))
            names.push_back(file.filename());
        return names;
    }

    /// Those that the build has a book for.
    static std::vector<Language> Languages() {
        auto languages = EnumValues<Language>();
        std::erase_if(languages, [](Language language) {
            return !Resources::FindFile(
                LocalizationManager::TextAssetPath(language, "bookDictionary"));
        });
        // An empty list would let a loop over the languages pass without checking anything.
        EXPECT_FALSE(languages.empty());
        return languages;
    }

    // The handler outlives this call, so it captures kind and fault by value. Operations of
    // another kind go through.
    static void FailEvery(FileOperation::Kind kind, FileFault fault = FileFault::Fail) {
        FileFaults::Set([=](const FileOperation& operation) {
            return operation.kind == kind ? fault : FileFault::None;
        });
    }
};
