#pragma once

#include <string>

#include "platform/storage/json_fwd.h"

class DateTime;

/// A day, in UTC.
struct SimpleDate {
    SimpleDate() = default;
    explicit SimpleDate(const DateTime& moment);

    static SimpleDate Today();

    int dayOfYear = 1;
    int year = 1;

    /// The midnight that begins it.
    DateTime ToDateTime() const;
    /// "34/2023".
    std::string ToString() const;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
