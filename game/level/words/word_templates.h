#pragma once

#include <string>

#include "platform/core/ref.h"

class SceneObject;
class Word;

inline constexpr const char* colorBoxPath = "Prefabs/Pointer";
/// Of the level's letters: an em of two units, so that an "o" is a mouthful.
inline constexpr float levelFontSize = 20;

/// Makes an object a loose letter or word. With two or more characters it is a keyword slot.
Ref<Word> BuildWord(const Ref<SceneObject>& root, std::string text);

/// The templates of a word and its colour box, and the pieces "Word" and "Vowels".
void AddWordResources();
