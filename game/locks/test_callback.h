#pragma once

#include <functional>

class ITestResult;

/// How a lock's screen tells whoever opened it that it has ended, solved or not.
using TestCallback = std::function<void(const ITestResult&)>;
