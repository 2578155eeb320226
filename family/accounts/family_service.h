#pragma once

#include <string>

#include "platform/async/observable.h"

/// The client of the family back end.
class IZevrinFamilyService {
public:
    virtual ~IZevrinFamilyService() = default;

    /// Gives the body of the answer.
    virtual Observable<std::string> UploadAppReport(const std::string& userID,
                                                    const std::string& profileId,
                                                    const std::string& json) = 0;
};
