/*
 * Lets headers name the book's classes without including their definitions.
 */
#pragma once

namespace Tumo {
class BookPage;
class BookParagraph;
}  // namespace Tumo
using Tumo::BookPage;
using Tumo::BookParagraph;

class PuzzleButton;
class ReadButton;
