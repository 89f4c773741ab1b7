#pragma once

#include "engine/base/Encoding.hpp"

namespace services {

/// What an install shows the services other than the devices' one to be known as itself. It is made from the
/// key that only the install holds, so that the devices' service can tell it from that key, while a service
/// that sees it learns nothing that would open the device's node or its messages.
inline std::string InstallProof(const std::string& deviceKey) {
    return engine::ToHex(engine::Sha256("install " + deviceKey));
}

} // namespace services
