/*
 * Gives the book and puzzle tests their common steps, on top of the running app. OpenBook() needs
 * a current profile, Book() an open book, and Puzzle() a puzzle scene that has been loaded, as
 * each follows a pointer without a check.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_slot.h"
#include "game/books/jigsaw/jigsaw_state.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/reader/book_manager.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/text/strings.h"
#include "tests/harness/app_test.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/target.h"

/// Opens a child's book, and plays its puzzles with a finger.
class BookTest : public AppTest {
protected:
    using JigsawV2 = Tumo::Jigsaw::V2::JigsawV2;

    static Profile& Child() { return *SaveManager::currentProfile(); }
    static BookManager_2& Book() { return *BookManager_2::instance(); }
    static const Tumo::Jigsaw::V2::State& Puzzle() { return JigsawV2::instance->state(); }

    void OpenBook(int page) {
        OpenScene(EnumName(Child().language) + "Book");
        Book().JumpToPage(page);
        // Lets the opening and the jump settle before a test touches anything.
        RunFor(3.5);
    }
    /// Drags a character's crystal to a slot.
    void Drop(int piece, int slot) {
        // The slot is turned into a fixed screen point before the drag starts.
        Drag(Puzzle().pieces.at(piece),
             Target::AtScreenPoint(Target(Puzzle().slots.at(slot)).ScreenPoint()));
    }
    // A robot plays until the puzzle has closed, with 60 as its limit.
    [[nodiscard]] bool Solve() {
        Robot robot(*this);
        return robot.PlayUntil([] { return !JigsawV2::isShowing(); }, 60);
    }
    // Counts clips whose name contains the part, since the history was last cleared.
    static int TimesHeard(std::string_view part) {
        return std::ranges::count_if(AudioOutput::playedClips(), [&](const std::string& clip) {
            return Strings::Contains(clip, part);
        });
    }
};
