#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http_headers.h"

/// The fields and files of a form, which are sent in the order they were added.
class HttpForm {
public:
    HttpForm& AddField(std::string name, std::string value);
    HttpForm& AddFile(std::string name, std::string bytes, std::string fileName,
                      std::string contentType = "application/octet-stream");

    bool hasFiles() const;

    /// "name=value&name=value", escaped, with "+" for a blank.
    std::string UrlEncoded() const;
    std::string Multipart(std::string_view boundary) const;

private:
    struct Entry {
        std::string name;
        std::string value;
        std::optional<std::string> fileName;
        std::string contentType;
    };

    std::vector<Entry> entries_;
};

/// What to ask of a server. It is a plain value: hand it to Http as often as you like.
///
///     HttpRequest request{.method = "PUT", .url = url, .timeoutSeconds = 10};
///     request.SetJson(text);
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    /// Any bytes. Not sent with GET or HEAD. Without a "Content-Type" it goes as an octet stream.
    std::string body;

    /// For the whole exchange, in real time; 0 is no limit.
    float timeoutSeconds = 0;
    /// When off, a redirect is a successful answer like any other, with its "Location" header.
    bool followRedirects = true;
    /// Streams the body of a successful answer into this file instead of memory. However the
    /// transfer fails or is aborted, what it wrote is removed.
    std::filesystem::path saveTo;

    // Each of these sets the body and its "Content-Type".
    HttpRequest& SetBody(std::string bytes, std::string contentType);
    HttpRequest& SetJson(std::string text);
    /// Url-encoded, or multipart if the form has a file.
    HttpRequest& SetForm(const HttpForm& form);
    /// With a fresh random boundary, which the header carries in quotes.
    HttpRequest& SetMultipart(const HttpForm& form);
};
