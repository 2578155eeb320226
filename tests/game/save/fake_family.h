/*
 * Lets tests run the family features without a real account or server. One object takes both the
 * login and the service role in a ZevrinFamilyManager, and Install wires it up. Children live in a
 * local profile manager, while uploads are recorded and answered with a preset reply.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "family/accounts/access/login_access_stub.h"
#include "family/accounts/backend/family_service_stub.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/profiles/model/profile_manager.h"
#include "family/shell/family_manager.h"
#include "platform/scene/scene_object.h"

/// Stands in for the account and the back end, and holds the family's children.
class FakeFamily final : public LoginAccessControllerStub, public ZevrinFamilyServiceStub {
public:
    struct Upload {
        std::string userId, profileId, json;
    };

    // The family starts logged out, because being logged in means nothing more than having a
    // userId that is not empty.
    FakeFamily() : LoginAccessControllerStub(nullptr, nullptr) { userId.clear(); }

    std::shared_ptr<Zevrin::Profiles::IProfileManager> children =
        std::make_shared<Zevrin::Profiles::ProfileManager>(5);
    std::vector<Upload> uploads;
    // Every upload gets this reply; a test that wants another one sets it before the upload.
    Observable<std::string> answer = Observable<std::string>::Return("thanks");

    static std::shared_ptr<FakeFamily> Install() {
        const auto family = std::make_shared<FakeFamily>();
        const auto manager = SceneObject::Create("Family")->Add<ZevrinFamilyManager>();
        // Without this the manager would go away with the scene when a test opens another one.
        manager->sceneObject()->KeepAcrossLoads();
        manager->LoginAccessController = family;
        manager->Service = family;
        // The manager works on the same children object that AddChild fills.
        manager->ProfileManager = std::make_shared<Zevrin::Profiles::SyncProfileManager>(
            family->children, nullptr, nullptr);
        return family;
    }

    void AddChild(std::string id, std::string nickname) {
        children->Add(std::make_shared<Zevrin::Profiles::Profile>(id, nickname));
    }

    bool LoggedIn() const override { return !userId.empty(); }
    Observable<std::string> UploadAppReport(const std::string& user, const std::string& profileId,
                                            const std::string& json) override {
        uploads.push_back({user, profileId, json});
        return answer;
    }
};
