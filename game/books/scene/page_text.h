#pragma once

#include <vector>

#include "game/books/book_fwd.h"
#include "game/books/scene/book_layout.h"
#include "platform/core/ref.h"

/// Sets paragraphs of word buttons on a page, as large as they fit. A sentence begins a line.
void AddPageText(const Ref<BookPage>& page, const std::vector<BookLayout::Paragraph>& paragraphs);
