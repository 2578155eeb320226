#pragma once

#include "platform/async/task.h"

/// Tells the parent that the game's files (saves, the list of children, a language pack) are on the
/// device but cannot be read just now, and ends when they ask to try again. Nothing is lost while
/// it waits: whoever awaits it reads again, and neither plays on without the files nor starts
/// afresh over them. A cancellation closes it.
Task<> TellThatFilesCannotBeRead(CancellationToken token = {});
