#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "game/save/profile_fwd.h"
#include "platform/storage/json_fwd.h"
#include "tests/family/shell/shell_test.h"

/// What a child has earned. Play never lowers a number, nor closes a chapter.
struct Earnings {
    int stars = 0;
    int gold = 0;
    std::array<bool, 3> chaptersOpened{};
    std::array<int, 3> missionsCompletedInEachWorld{};

    static Earnings Of(const Tumo::SaveManagment::v3::Profile& profile);
    /// From a save as it is stored.
    static Earnings Of(const Json& save);
    bool IsBehind(const Earnings& other) const;
    bool operator==(const Earnings&) const = default;
};

std::ostream& operator<<(std::ostream& out, Earnings earnings);

/// The whole app on a family's device, for tests that put it through the same thing many times.
class HouseholdTest : public ShellTest {
protected:
    struct Child {
        std::string nickname;
        std::string id;
        Earnings earned;
        /// Whether their files are on the device: a child's files may go while they stay listed.
        bool hasSave = true;
    };

    /// Makes three children through the profile menu, gives them saves, and quits. The last one
    /// plays at the next start, in that language and with those stars.
    void RaiseChildren(Language lastsLanguage = Language::US_English, int lastsStars = 3);
    void SwitchTo(const Child& child);
    /// Every child is in the list, with a sound save that is not behind what they have `earned`
    /// (or none, if they have none).
    void ExpectNothingLost();
    /// Leaves the game for "Who is playing?", which must show each child once, and no other: the
    /// list holds them and no more, and no save of another child has been made.
    void ExpectEachListedOnce();

    /// Both quit the app. The first notes the data folder as it is, and the second brings it back.
    void KeepData();
    void RestoreData();

    /// Runs the app until it shows the map in play, tapping away each message on the way, as a
    /// parent who reads it does; gives how many there were. Throws where the map is not reached.
    int ReachMapTappingMessages();

    /// These are for the running app. The first keeps a test short, and the second is for a game
    /// whose pack cannot narrate the map.
    static void StandInForMap();
    static void LeaveOutBuiltInPack();

    /// The errors and exceptions in the log from that entry on.
    std::vector<std::string> ErrorsSince(std::size_t entry) const;
    /// The bytes of every save file of the children other than the last, who plays.
    std::map<std::string, std::string> OthersFiles() const;
    /// The names of the files that are not as they were, each with what came to it, for a message
    /// that a whole save would drown.
    static std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                            const std::map<std::string, std::string>& after);
    /// From now on it is for the test to judge them.
    void TolerateErrors();

    /// In a long run all the numbers below `count`, and otherwise a few that are spread over them.
    static std::vector<int> Turns(int count, int usually, int offset);

    std::vector<Child> children;
};
