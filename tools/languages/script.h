#pragma once

#include <map>
#include <string>

#include "tools/languages/content.h"
#include "tools/languages/voice.h"

namespace Languages {

/// All that is said in a language: by folder, then by clip name, both in lower case. The folders of
/// Verozeros that the language does without are there, but empty.
using Script = std::map<std::string, std::map<std::string, Utterance>>;

/// Takes the table of voices.txt. Refuses a language that leaves a folder without its lines.
Script WriteScript(const Content& content, const Table& voices);

}  // namespace Languages
