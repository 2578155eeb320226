#pragma once

#include <string>

#include "platform/core/error.h"
#include "platform/net/http_response.h"
#include "services/web/http_status_code.h"

namespace Zevrin::CloudStorage::inline Models {

using Quillnest::Net::Http::HttpStatusCode;

/// A cloud storage operation has failed.
class CloudStorageExceptionBase : public Error {
public:
    /// The failed request behind it, or null.
    const HttpError* webRequestException() const { return Errors::As<HttpError>(inner()); }

protected:
    using Error::Error;
};

/// The back end has answered with an error, or a limit has refused the request.
class CloudStorageBackendException final : public CloudStorageExceptionBase {
public:
    CloudStorageBackendException(HttpStatusCode statusCode, const std::string& message,
                                 std::exception_ptr inner = nullptr)
        : CloudStorageExceptionBase(message, std::move(inner)), statusCode(statusCode) {}

    HttpStatusCode statusCode;
};

/// No answer has come.
class CloudStorageNetworkException final : public CloudStorageExceptionBase {
public:
    using CloudStorageExceptionBase::CloudStorageExceptionBase;

    bool isTimeoutError() const { return message() == HttpResponse::timeoutError; }
};

/// For callers that find two versions at odds. The client itself never throws it.
class CloudStorageConflictException final : public CloudStorageExceptionBase {
public:
    using CloudStorageExceptionBase::CloudStorageExceptionBase;
};

}  // namespace Zevrin::CloudStorage::inline Models
