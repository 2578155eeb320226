#pragma once

#include <memory>

#include "platform/scene/behaviour.h"

class LoginAccessControllerProxy;
class ZevrinFamilyManager;
namespace ORVO::Persistence {
class IDataStorage;
}

namespace Zevrin::Family::Testing {

/// The composition root. When the start scene first opens it builds every service of the framework
/// into the manager on its object, and starts that. On a later load it removes its object again.
class ZevrinFamilyInstaller final : public Behaviour {
public:
    /// Begins with a fresh session, whatever is stored.
    bool clearSession = false;

private:
    void OnCreate() override;

    void InstallSettings();
    void ConfigureBackendEnvironment();
    void InstallFileLogger();
    void InstallDeepLinkManager();
    void InstallDiagnosticsTools();
    void InstallSession();
    void InstallInternetReachabilityProvider();
    void InstallLoginAccessProxy();
    void InstallService();
    void InstallProfileManager();
    void InstallLoginAccess();
    void InstallSlackMessageSender();
    void InstallAnalytics();
    void InstallZevrinEventManager();
    void InstallInternetGate();
    void InstallLoginServices();
    void InstallLocalizationProvider();
    void InstallUIModalManager();
    void InstallABTesting();

    bool isStubEnvironment() const;

    Ref<ZevrinFamilyManager> manager_;
    std::shared_ptr<ORVO::Persistence::IDataStorage> storage_;
    std::shared_ptr<LoginAccessControllerProxy> proxy_;
};

}  // namespace Zevrin::Family::Testing
