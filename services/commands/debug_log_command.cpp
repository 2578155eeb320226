#include "services/commands/debug_log_command.h"

#include "platform/scene/scene_object.h"

namespace Quillnest::Commands {

Task<> DebugLogCommand::Execute(CancellationToken, Progress) {
    Log::Write(logType, context ? fmt::format("{} ({})", message, context->path()) : message);
    return Task<>::Completed();
}

}  // namespace Quillnest::Commands
