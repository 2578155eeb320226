#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The headers of a request or an answer: in order, with their names as they were given, and
/// looked up whatever their case.
class HttpHeaders {
public:
    using Header = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Header> headers) { SetAll(headers); }

    /// Replaces a header of the same name in its place, or else goes last.
    void Set(std::string name, std::string value);
    /// Sets each pair of a list or map.
    template <class Pairs>
    void SetAll(const Pairs& pairs) {
        for (const auto& [name, value] : pairs) Set(name, value);
    }
    /// Goes last, even if it has a namesake.
    void Add(std::string name, std::string value);
    void Remove(std::string_view name);

    /// The first of that name.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }

    bool empty() const { return headers_.empty(); }
    auto begin() const { return headers_.begin(); }
    auto end() const { return headers_.end(); }

private:
    std::vector<Header> headers_;
};
