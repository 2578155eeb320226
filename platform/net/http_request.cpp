#include "platform/net/http_request.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/guid.h"
#include "platform/text/url.h"

namespace {

/// Keeps a name from breaking out of its quotes, the way browsers do.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        const bool unsafe = c == '"' || c == '\r' || c == '\n';
        quoted += unsafe ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    }
    return quoted + '"';
}

}  // namespace

HttpForm& HttpForm::AddField(std::string name, std::string value) {
    entries_.push_back({std::move(name), std::move(value), {}, "text/plain; charset=utf-8"});
    return *this;
}

HttpForm& HttpForm::AddFile(std::string name, std::string bytes, std::string fileName,
                            std::string contentType) {
    if (contentType.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("A content type cannot hold a line break");
    }
    entries_.push_back(
        {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    return *this;
}

bool HttpForm::hasFiles() const {
    return std::ranges::any_of(entries_, [](const Entry& e) { return e.fileName.has_value(); });
}

std::string HttpForm::UrlEncoded() const {
    std::string text;
    for (const Entry& entry : entries_) {
        if (!text.empty()) text += '&';
        text += Url::Escape(entry.name) + '=' + Url::Escape(entry.value);
    }
    return text;
}

std::string HttpForm::Multipart(std::string_view boundary) const {
    std::string text;
    for (const Entry& entry : entries_) {
        text += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary,
                            Quoted(entry.name));
        if (entry.fileName) text += "; filename=" + Quoted(*entry.fileName);
        text += fmt::format("\r\nContent-Type: {}\r\n\r\n{}\r\n", entry.contentType, entry.value);
    }
    return text + fmt::format("--{}--\r\n", boundary);
}

HttpRequest& HttpRequest::SetBody(std::string bytes, std::string contentType) {
    body = std::move(bytes);
    headers.Set("Content-Type", std::move(contentType));
    return *this;
}

HttpRequest& HttpRequest::SetJson(std::string text) {
    return SetBody(std::move(text), "application/json");
}

HttpRequest& HttpRequest::SetForm(const HttpForm& form) {
    if (form.hasFiles()) return SetMultipart(form);
    return SetBody(form.UrlEncoded(), "application/x-www-form-urlencoded");
}

HttpRequest& HttpRequest::SetMultipart(const HttpForm& form) {
    const std::string boundary = Guid::New();
    return SetBody(form.Multipart(boundary),
                   fmt::format("multipart/form-data; boundary=\"{}\"", boundary));
}
