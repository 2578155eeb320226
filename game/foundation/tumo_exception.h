#pragma once

#include "platform/core/error.h"

namespace Tumo::Debugging {

/// The scene lacks an object that the game needs.
class TumoException final : public Error {
public:
    using Error::Error;
};

}  // namespace Tumo::Debugging
