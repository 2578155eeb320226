#pragma once

#include <filesystem>
#include <string>

#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "services/web/web_request_builder.h"

/// The steps with which the account code prepares a request. None of them adds a credential.
namespace RequestBuilder {

using Quillnest::Net::Http::WebRequestBuilder::AppendFormData;
using Quillnest::Net::Http::WebRequestBuilder::BuildRequest;
using Quillnest::Net::Http::WebRequestBuilder::DeserializeJsonResponse;

inline HttpRequest AppendJson(HttpRequest request, std::string json) {
    return request.SetJson(std::move(json));
}

inline HttpRequest AppendBytes(HttpRequest request, std::string bytes,
                               const std::string& mimetype = {}) {
    return request.SetBody(std::move(bytes),
                           mimetype.empty() ? "application/octet-stream" : mimetype);
}

inline HttpRequest AppendFile(HttpRequest request, const std::filesystem::path& file,
                              const std::string& mimetype = {}) {
    return AppendBytes(std::move(request), Files::ReadBytes(file), mimetype);
}

inline HttpRequest ExpectFileResponse(HttpRequest request, std::filesystem::path target) {
    request.saveTo = std::move(target);
    return request;
}

/// Sees the request through, and ignores how it ends.
inline Task<> SendAndForget(HttpRequest request) {
    const HttpTransfer transfer = Http::Start(std::move(request));
    co_await transfer.UntilDone();
}

}  // namespace RequestBuilder
