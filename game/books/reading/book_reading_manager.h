#pragma once

#include "platform/core/event.h"

class ReadButton;

/// Keeps it to one text being read aloud at a time.
class BookReadingManager final {
public:
    /// With the button that reads, if it is one. All the others stop.
    static inline Event<const Ref<ReadButton>&> OnStartedReading;

    static void StartReading(const Ref<ReadButton>& reader) { OnStartedReading.Raise(reader); }
};
