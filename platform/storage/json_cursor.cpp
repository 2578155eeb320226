/*
 * Walks a JSON tree one value at a time, to build it or to read it. A writer assigns to the node
 * it refers to and hands out writers for nodes it adds below. A reader checks the kind of its node
 * before converting it, and its child readers point back at it, so that an error can say where a
 * value lies. Neither owns the tree or the options, which must outlive it.
 */
#include "platform/storage/json_cursor.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/text/strings.h"

void JsonWriter::Bool(bool value) {
    target_ = value;
}

void JsonWriter::Integer(std::int64_t value) {
    target_ = value;
}

void JsonWriter::Number(float value) {
    // By way of its digits, or 0.1f would be written as 0.10000000149011612.
    Number(Strings::ParseDouble(Strings::FromNumber(value)).value_or(value));
}

void JsonWriter::Number(double value) {
    // JSON has no such numbers, and one stray value must not make a whole file unreadable.
    if (std::isnan(value)) return Text("NaN");
    if (std::isinf(value)) return Text(value > 0 ? "Infinity" : "-Infinity");
    target_ = value;
}

void JsonWriter::Text(std::string_view value) {
    target_ = value;
}

void JsonWriter::Tree(const Json& value) {
    target_ = value;
}

void JsonWriter::BeginList() {
    target_ = Json::array();
}

JsonWriter JsonWriter::NextElement() {
    // A list holds its elements in one block, so adding one may move the others and leave an
    // earlier element's writer referring to freed memory.
    return Below(target_.emplace_back());
}

void JsonWriter::BeginRecord() {
    target_ = Json::object();
}

JsonWriter JsonWriter::NextMember(std::string_view name) {
    // A name already there gives its existing place, so a second write replaces the first. A new
    // one may move the other members.
    return Below(target_[std::string(name)]);
}

bool JsonWriter::HasMember(std::string_view name) const {
    return target_.is_object() && target_.contains(name);
}

JsonWriter JsonWriter::Below(Json& target) const {
    // The root has depth 0. A writer at depth 64 can still take a number or a text, but not a
    // child.
    if (depth_ >= JsonOptions::maximumDepth) throw FormatError("The record nests too deeply");
    JsonWriter writer(target, options_);
    writer.depth_ = depth_ + 1;
    return writer;
}

bool JsonReader::isNull() const {
    return value_.is_null();
}

bool JsonReader::Bool() const {
    if (!value_.is_boolean()) Expected("true or false");
    return value_.get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    if (!value_.is_number()) Expected("a whole number");
    const auto approximate = value_.get<double>();
    if (approximate != std::trunc(approximate)) Expected("a whole number");
    // Converting a double beyond the range of int64 is undefined, and an unsigned value with its
    // top bit set would turn negative, so both are ruled out before the conversion.
    const bool fits = value_.is_number_float()      ? std::abs(approximate) < 0x1p63
                      : value_.is_number_unsigned() ? value_.get<std::uint64_t>() >> 63 == 0
                                                    : true;
    if (fits) {
        // Read afresh, as the double may have lost digits: 9007199254740993 would come back as
        // 9007199254740992.
        const auto number = value_.get<std::int64_t>();
        if (number >= min && number <= max) return number;
    }
    Fail(fmt::format("{} is out of range", value_.dump()));
}

double JsonReader::Number() const {
    using Limits = std::numeric_limits<double>;
    if (value_.is_number()) return value_.get<double>();
    if (value_ == "NaN") return Limits::quiet_NaN();
    if (value_ == "Infinity") return Limits::infinity();
    if (value_ == "-Infinity") return -Limits::infinity();
    Expected("a number");
}

const std::string& JsonReader::Text() const {
    if (!value_.is_string()) Expected("a text");
    return value_.get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!value_.is_array()) Expected("a list");
    std::vector<JsonReader> elements;
    for (const Json& element : value_) elements.push_back(Below(element, {}, elements.size()));
    return elements;
}

std::vector<JsonReader> JsonReader::Members() const {
    if (!value_.is_object()) Expected("an object");
    std::vector<JsonReader> members;
    // The child keeps only a view of its name, so the name must be the key inside the tree, not a
    // copy.
    for (const auto& [name, member] : value_.get_ref<const Json::object_t&>()) {
        members.push_back(Below(member, name, -1));
    }
    return members;
}

// A problem may quote the file, as a choice that is not one does.
void JsonReader::Fail(std::string_view problem) const {
    const std::string printable = Strings::Printable(problem);
    throw FormatError(parent_ ? fmt::format("{}: {}", Path(), printable) : printable);
}

JsonReader JsonReader::Below(const Json& value, std::string_view name, int index) const {
    JsonReader reader(value, options_);
    reader.parent_ = this;
    reader.name_ = name;
    reader.index_ = index;
    return reader;
}

// It names the type only: the value may be a secret, and errors are logged.
void JsonReader::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, value_.type_name()));
}

// Built from the root down, and only when asked for: member "players", item 2, member "name" gives
// players[2].name.
std::string JsonReader::Path() const {
    if (!parent_) return {};
    std::string path = parent_->Path();
    AddToPath(path, name_, index_);
    return path;
}

void JsonReader::AddToPath(std::string& path, std::string_view name, int index) {
    if (index >= 0) {
        path += fmt::format("[{}]", index);
        return;
    }
    if (!path.empty()) path += '.';
    // A name comes from the file, and the path goes into one line of a message.
    path += Strings::Printable(name, Strings::longestQuote);
}
