#pragma once

#include "platform/async/task.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

/// Calls to the services that the app does without. As shipped none of them has an address.
namespace OptionalService {

/// Fails with HttpError. Without an address that is a connection error, at once and with no
/// request.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

/// Whether a call failed only for want of an address, which is no fault to log as one.
bool IsNotSetUp(const std::exception_ptr& error);

}  // namespace OptionalService
