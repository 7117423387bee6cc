#pragma once

#include <map>
#include <string>

#include "engine/base/signal.h"

namespace services {

/// A push message as the client hands it over.
struct PushMessage {
    std::map<std::string, std::string> data;
    bool openedFromMessage = false;  ///< The player opened the game by tapping it.

    /// The message for the log: {"key": "value", ...}.
    std::string Text() const;
};

/// The push-messaging client. There is no outside service: messages arrive through `Deliver`, the local injection
/// point, and the registration token is made on this device.
class PushMessages {
public:
    /// Raised by `Register`. The token identifies the device, so it is neither stored nor logged.
    Signal<const std::string&> tokenReceived;
    Signal<const PushMessage&> messageReceived;

    /// Asks for the device's token, which comes through `tokenReceived`.
    void Register();
    void Deliver(const PushMessage& message);
};

PushMessages& Push();

}  // namespace services
