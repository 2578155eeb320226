#pragma once

#include <string>

#include "platform/storage/json.h"

/// Reads a language's JSON text assets.
namespace TranslationParser {

/// Logs and throws an Error if there is no such resource.
std::string LoadText(const std::string& pathToJson);

template <class T>
T Parse(const std::string& pathToJson) {
    return ReadJson<T>(LoadText(pathToJson));
}

}  // namespace TranslationParser
