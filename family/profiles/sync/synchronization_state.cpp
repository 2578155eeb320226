#include "family/profiles/sync/synchronization_state.h"

#include "platform/core/enum_names.h"

namespace Zevrin::Sync {

SynchronizationException::SynchronizationException(SynchronizationState state,
                                                   std::exception_ptr inner)
    : Error("A problem occurred while synchronizing state " + EnumName(state), std::move(inner)),
      state(state) {}

}  // namespace Zevrin::Sync
