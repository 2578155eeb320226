#include "platform/net/http_headers.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace {

auto Named(std::string_view name) {
    return [name](const HttpHeaders::Header& header) {
        return Strings::EqualsIgnoringCase(header.first, name);
    };
}

}  // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    const auto place = std::ranges::find_if(headers_, Named(name)) - headers_.begin();
    Remove(name);
    headers_.emplace(headers_.begin() + place, std::move(name), std::move(value));
}

void HttpHeaders::Add(std::string name, std::string value) {
    headers_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(headers_, Named(name));
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    const auto header = std::ranges::find_if(headers_, Named(name));
    if (header == headers_.end()) return std::nullopt;
    return header->second;
}
