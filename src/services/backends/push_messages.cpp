#include "services/backends/push_messages.h"

#include <functional>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace services {

std::string PushMessage::Text() const {
    Json object = Json::Object();
    for (const auto& [key, value] : data) object.Set(key, value);
    return object.Dump();
}

void PushMessages::Register() {
    // The same device folder gives the same token, as a reinstall would not.
    const size_t device = std::hash<std::string>{}(files::DataFolder());
    tokenReceived(Format("local-{0}", device));
}

void PushMessages::Deliver(const PushMessage& message) {
    messageReceived(message);
}

PushMessages& Push() {
    static PushMessages client;
    return client;
}

}  // namespace services
