#pragma once

#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "services/commands/command.h"

/// Counts who is covering the game with framework UI, so that the game can step back before the
/// first and come forward after the last. Make it with std::make_shared.
class UICompatibilityManager final : public Object {
public:
    /// May be null.
    using Command = std::shared_ptr<Quillnest::Commands::CommandAsset>;

    UICompatibilityManager(Command beforeShowUIModalCommand, Command afterClosingUIModalCommand)
        : beforeShowUIModalCommand_(std::move(beforeShowUIModalCommand)),
          afterClosingUIModalCommand_(std::move(afterClosingUIModalCommand)) {}

    const std::vector<Ref<Object>>& sources() const { return sources_; }

    /// A source counts once, however often it asks.
    Task<> ShowUIModal(Ref<Object> source, CancellationToken token = {}, Progress progress = {});
    Task<> CloseUIModal(Ref<Object> source, CancellationToken token = {}, Progress progress = {});

private:
    Command beforeShowUIModalCommand_;
    Command afterClosingUIModalCommand_;
    std::vector<Ref<Object>> sources_;
};
