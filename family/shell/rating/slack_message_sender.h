#pragma once

#include <optional>
#include <string>

#include "platform/async/observable.h"
#include "platform/core/ordered_map.h"

/// Posts a parent's words to the feedback relay, which passes them on to the makers' chat.
class SlackMessageSender final {
public:
    using Fields = OrderedMap<std::string, std::string>;

    /// The host is reached over https, unless it comes with a scheme of its own. Without one every
    /// message fails as a connection error.
    explicit SlackMessageSender(const std::string& relayHost);

    /// Whether there is a relay to send to.
    bool CanSend() const { return !url_.empty(); }

    /// Gives the relay's reply. The file goes along only if it has both a name and bytes.
    Observable<std::string> SendMessage(const Fields& parameters, const std::string& fileName = {},
                                        const std::optional<std::string>& bytes = {}) const;

private:
    std::string url_;
};
