#include "family/accounts/backend/family_service_stub.h"

#include "family/accounts/oauth/sample_token.h"
#include "services/web/web_request_error_exception.h"

using Zevrin::OAuth::AuthorizationToken;

template <class T>
Observable<T> ZevrinFamilyServiceStub::SimulateNetwork(T answer) const {
    if (shouldHaveInternalError_) {
        return Observable<T>::Throw(std::make_exception_ptr(WebRequestErrorException(
            "Internal server error", false, "", ORVO::Net::HttpStatusCode::InternalServerError)));
    }
    return Observable<T>::Return(std::move(answer))
        .Delay(static_cast<float>(requestLatencySeconds_));
}

Observable<std::string> ZevrinFamilyServiceStub::GetEmail() {
    return SimulateNetwork<std::string>("parent@zevrin.example");
}

Observable<UserData> ZevrinFamilyServiceStub::GetUserData(const std::string& userID) {
    return SimulateNetwork(UserData{User{
        .uuid = userID, .username = "JohnDoe", .countryCode = "US", .primaryUsage = "social"}});
}

Observable<bool> ZevrinFamilyServiceStub::UsernameAvailable(const std::string&) {
    return Observable<bool>::Return(true);
}

Observable<std::string> ZevrinFamilyServiceStub::LoadSubtitles(const std::string&,
                                                               const std::string&) {
    return Observable<std::string>::Return(
        "WEBVTT\n\n"
        "00:00.000 --> 00:03.500\nexample subtitle line 1\n\n"
        "00:03.500 --> 00:06.500\nexample subtitle line 2\n");
}

Task<AuthorizationToken> ZevrinFamilyServiceStub::SharedLoginTokenExchange(std::string, std::string,
                                                                           std::string) {
    return SimulateNetwork(Zevrin::OAuth::SampleToken()).First();
}

Task<AuthorizationToken> ZevrinFamilyServiceStub::CreateStubUser(CancellationToken cancellation) {
    return SimulateNetwork(Zevrin::OAuth::SampleToken()).First(cancellation);
}

Task<> ZevrinFamilyServiceStub::MigrateStubUser(std::string, std::string, std::string,
                                                CancellationToken) {
    throw InvalidOperationError("The stub back end cannot migrate a guest");
}

Observable<std::string> ZevrinFamilyServiceStub::UploadAppReport(const std::string&,
                                                                 const std::string&,
                                                                 const std::string&) {
    return Observable<std::string>::Return("{\n\"lastUpdated\": 1650888243953\n}");
}
