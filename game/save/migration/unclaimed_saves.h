#pragma once

#include <string>
#include <vector>

/// The saves that the migration kept under their old ids because no child of the family could take
/// them: the name that they hold is no child's, or the child's id has a save already. They stay on
/// the device, but are no child's of the family, and the family's list must not take them for
/// children that it has lost. The record lies in the preferences, beside that list, and is lost
/// only with it.
class UnclaimedSaves final {
public:
    /// Empty where none is recorded. A record that cannot be read is logged, and its spare is read.
    static std::vector<std::string> Ids();
    /// Adds these to the record, which a migration taken up again after a kill may find begun.
    static void Record(const std::vector<std::string>& ids);

    static constexpr const char* preferenceKey = "Migration.UnclaimedSaves";
};
