#pragma once

/// The kinds of reading test. The numbers are stored.
enum class TestType { WritingLock = 0, PlateLock = 1, SpinnerLock = 2, Bubble = 3 };
