#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "game/save/records/book_progress.h"
#include "platform/core/ordered_map.h"
#include "platform/storage/json_fwd.h"

/// A child's story book.
struct BookData {
    using ProgressList = std::vector<std::shared_ptr<BookProgress>>;
    using StickerSlots = StoredArray<ActorIndex, 13>;

    static constexpr int chapterCount = 3;

    /// Without any words, to be read into.
    BookData() = default;
    explicit BookData(Language language);

    StoredArray<bool, chapterCount> chaptersOpened{true, false, false};
    /// An entry for each word of the book.
    ProgressList bookProgress;
    /// These two are for the words that the game makes up once the book has run out.
    ProgressList postBookProgress;
    OrderedMap<std::string, std::shared_ptr<BookWord>> postBookWords;
    StickerSlots stickerSlotContent = NewStickerSlots();
    /// The words whose puzzles were played, in that order.
    std::vector<std::string> lastPuzzledWords;

    int totalNumberOfStars() const { return static_cast<int>(bookProgress.size()); }
    int GetNumberOfChaptersOpened() const { return CountOpened(chaptersOpened); }
    /// These two go by the current profile's language and stars.
    int GetNumberOfPagesCompleted() const;
    bool IsComplete() const;

    /// Untouched entries, in the order of the language's book.
    static ProgressList NewBookProgress(Language language);
    static StickerSlots NewStickerSlots();
    /// The number of the last chapter that is open.
    static int CountOpened(const std::array<bool, chapterCount>& opened) {
        return opened[2] ? 3 : opened[1] ? 2 : 1;
    }

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
