#pragma once

class HttpHeaders;

namespace ORVO::Backend::Authenticator {

/// Vouches for requests on behalf of whoever is signed in.
class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;

    /// Whether there is anyone to vouch for just now.
    virtual bool CanAuthenticate() const = 0;
    /// Adds the headers that prove it.
    virtual void AuthenticateRequestHeaders(HttpHeaders& headers) = 0;
};

}  // namespace ORVO::Backend::Authenticator
