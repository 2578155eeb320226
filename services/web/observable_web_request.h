#pragma once

#include <string>

#include "platform/async/observable.h"
#include "platform/net/http_request.h"

/// A request as a cold stream. Each subscription sends it once, and gets the answer's text or a
/// WebRequestErrorException. A subscription that is disposed hears nothing more. Time limits are
/// in seconds, and 0 is none.
namespace ObservableWebRequest {

Observable<std::string> Get(std::string url, const HttpHeaders& headers, Progress progress,
                            int timeout);

/// Sends a prepared request, whatever its method.
Observable<std::string> Post(HttpRequest request, const HttpHeaders& headers, Progress progress,
                             int timeout);

}  // namespace ObservableWebRequest
