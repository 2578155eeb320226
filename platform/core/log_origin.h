#pragma once

#include "platform/core/call_stack.h"

/// For a handler of Log::onMessage: the calls that led to the message that it is being told of,
/// without those that delivered it.
CallStack LogOrigin();
