#pragma once

#include <string>
#include <string_view>

// Checks of what a parent types when registering. `error` is set to what is wrong, in the current
// language, or else emptied.

namespace BirthYearValidator {
bool BirthYearIsValid(std::string_view birthYear, std::string& error);
}

namespace EmailValidator {
bool EmailIsValid(std::string_view emailAddress);
}

namespace NameValidator {
bool NameIsValid(std::string_view name, std::string& error);
}
