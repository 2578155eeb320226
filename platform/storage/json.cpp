#include "platform/storage/json.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

/// Copying, printing and reading a tree all recurse, so depth is refused before there is one.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            i += c == '\\';
        } else if (c == ']' || c == '}') {
            depth--;
        } else if ((c == '[' || c == '{') && ++depth > JsonOptions::maximumDepth) {
            throw FormatError(fmt::format("line {}: nested too deeply",
                                          std::ranges::count(text.substr(0, i), '\n') + 1));
        }
    }
}

/// The library's message, without its code and without its quotation, which may be a secret.
std::string Explain(std::string_view message) {
    message.remove_prefix(message.find("] ") + 2);
    return Strings::Replace(message.substr(0, message.find("; last read")), "parse error at ", "");
}

/// Follows the parser through the document, to refuse a key that an object gives twice. It keeps
/// nothing of the values: the library's own reader, which a callback can follow, looks through the
/// whole of a list after each object in it, and so takes a time that grows with the square of the
/// list's length.
class RepeatedKeys final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool /*value*/) override { return Value(); }
    bool number_integer(number_integer_t /*value*/) override { return Value(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Value(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override {
        return Value();
    }
    bool string(string_t& /*value*/) override { return Value(); }
    bool binary(binary_t& /*value*/) override { return Value(); }
    bool start_object(std::size_t /*elements*/) override { return Open(false); }
    bool start_array(std::size_t /*elements*/) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        Opened& object = open_.back();
        object.key = key;
        if (!object.keys.insert(object.key).second) throw FormatError(Path() + ": given twice");
        return true;
    }
    /// The library's reader then says what is wrong.
    bool parse_error(std::size_t /*position*/, const std::string& /*last*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    struct Opened {
        bool isList;
        int index = -1;
        std::string key{};
        std::set<std::string> keys{};
    };

    bool Value() {
        if (!open_.empty() && open_.back().isList) open_.back().index++;
        return true;
    }
    bool Open(bool isList) {
        Value();
        open_.push_back({isList});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string Path() const {
        std::string path;
        for (const Opened& open : open_) JsonReader::AddToPath(path, open.key, open.index);
        return path;
    }

    std::vector<Opened> open_;
};

std::string Plain(const Json& value) {
    if (!value.is_number_float() || !std::isfinite(value.get<double>())) {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    std::string text = Strings::FromNumber(value.get<double>());
    if (!Strings::Contains(text, ".")) text.insert(std::min(text.find('e'), text.size()), ".0");
    return text;
}

void Print(const Json& value, bool indented, int depth, std::string& text) {
    if (!value.is_structured() || value.empty()) {
        text += Plain(value);
        return;
    }
    const auto breakLine = [&](int level) {
        if (indented) text.append("\n").append(2 * level, ' ');
    };
    text += value.is_object() ? '{' : '[';
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (item != value.begin()) text += ',';
        breakLine(depth + 1);
        if (value.is_object()) text.append(Plain(item.key())).append(indented ? ": " : ":");
        Print(*item, indented, depth + 1, text);
    }
    breakLine(depth);
    text += value.is_object() ? '}' : ']';
}

}  // namespace

Json ParseJson(std::string_view text, const JsonOptions& options) {
    // The library refuses malformed UTF-8 in a text, and so says where it is.
    if (options.rejectMalformedText && Unicode::First(text) == U'\uFEFF') Unicode::TakeFirst(text);
    const std::string valid =
        options.rejectMalformedText ? std::string(text) : Unicode::FromBytes(text);
    if (Strings::IsBlank(valid)) return nullptr;
    // The library would take a zero byte for the end, and overlook the damage after it.
    if (valid.find('\0') != valid.npos) throw FormatError("the text holds a zero byte");
    CheckDepth(valid);
    try {
        // The library keeps the last value of a key.
        if (options.rejectRepeatedKeys) {
            RepeatedKeys keys;
            Json::sax_parse(valid, &keys);
        }
        return Json::parse(valid);
    } catch (const Json::exception& error) {
        throw FormatError(Explain(error.what()));
    }
}

std::string WriteJson(const Json& json, const JsonOptions& options) {
    std::string text;
    Print(json, options.indented, 0, text);
    return text;
}

JsonFields::JsonFields(JsonWriter out) : out_(out) {
    out_->BeginRecord();
}

JsonFields::JsonFields(const JsonReader& in)
    : in_(&in), members_(in.Members()), taken_(members_.size()) {}

const JsonReader* JsonFields::Find(std::string_view name) const {
    auto found = std::ranges::find(members_, name, &JsonReader::name);
    if (found == members_.end() && in_ && in_->options().ignoreCase) {
        found = std::ranges::find_if(members_, [&](const JsonReader& member) {
            return Strings::EqualsIgnoringCase(member.name(), name);
        });
    }
    return found == members_.end() ? nullptr : &*found;
}

const JsonReader* JsonFields::Take(std::string_view name) {
    const JsonReader* member = Find(name);
    if (member) taken_[member - members_.data()] = true;
    return member;
}

std::string JsonFields::QuotedChoice(std::string_view text) {
    return '"' + Strings::Printable(text, Strings::longestQuote) + '"';
}

bool JsonFields::TakeIfNull(std::string_view name) {
    const JsonReader* member = Find(name);
    if (!member || !member->isNull()) return false;
    Take(name);
    return true;
}

bool LaterMembers::operator==(const LaterMembers& other) const {
    if (!members_ || !other.members_) return members_ == other.members_;
    return *members_ == *other.members_;
}

void JsonFields::Later(LaterMembers& later) {
    if (out_) {
        if (later.empty()) return;
        for (const auto& [name, value] : later.members_->items()) {
            if (!out_->HasMember(name)) out_->NextMember(name).Tree(value);
        }
        return;
    }
    Json unknown;
    for (std::size_t i = 0; i < members_.size(); i++) {
        if (!taken_[i]) unknown[std::string(members_[i].name())] = members_[i].Tree();
    }
    taken_.assign(taken_.size(), true);
    later.members_ = unknown.is_null() ? nullptr : std::make_shared<const Json>(std::move(unknown));
}

void JsonFields::NoLater(std::string_view record) const {
    if (!in_ || !in_->options().strict) return;
    throw InvalidOperationError(
        fmt::format("A record read strictly keeps no members that it does not know: {}", record));
}

void JsonFields::Fail(std::string_view name, std::string_view problem) const {
    if (const JsonReader* member = Find(name)) member->Fail(problem);
    // Where the member would be.
    const std::string where = in_ ? in_->Where() : "";
    throw FormatError(fmt::format("{}{}{}: {}", where, where.empty() ? "" : ".", name,
                                  Strings::Printable(problem)));
}

void JsonFields::Finish() const {
    for (std::size_t i = 0; i < members_.size(); i++) {
        if (!taken_[i] && in_->options().rejectUnknown) members_[i].Fail("unknown key");
    }
}
