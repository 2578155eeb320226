#include "tests/endurance/negative_counts.h"

#include <regex>

#include "platform/storage/json.h"

namespace {

/// Whether a member counts things had or done, as its name says: such a number play gives as 0 or
/// more. Indexes, dates, levels of difficulty and scores are no counts.
bool IsCount(const std::string& name) {
    static const std::regex counts(
        "[a-z]+(Count|Earned|Coins|Revenue|Touched|Used|Released|Successfully|Correctly|Solved)"
        "[A-Za-z]*|attempts|progress|numberOf[A-Za-z]+|missionsCompletedInEachWorld|"
        "levelsGeneratedSinceBonusLevel|tutorialProgressIndex|minutesPlayed[A-Za-z]+|playTime");
    return std::regex_match(name, counts);
}

/// The counts that are below 0, in a list of a count's items too.
void FindNegativeCounts(const Json& value, const std::string& path, bool isCount,
                        std::vector<std::string>& found) {
    if (isCount && value.is_number_integer() && value.get<long long>() < 0) {
        found.push_back(path + " is " + value.dump());
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            FindNegativeCounts(member, path + '/' + key, IsCount(key), found);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); i++)
            FindNegativeCounts(value[i], path + '/' + std::to_string(i), isCount, found);
    }
}

}  // namespace

std::vector<std::string> NegativeCounts(const Json& save) {
    std::vector<std::string> found;
    FindNegativeCounts(save, "", false, found);
    return found;
}
