/*
 * Both calls end in one debug log line, and the key itself is never written there.
 */
#include "platform/attribution.h"

#include "engine/core/log.h"

namespace kelp::attribution {

void connect(const std::string& apiKey) {
    logDebug("Attribution: connected {} a key", apiKey.empty() ? "without" : "with");
}

void record(const std::string& eventName) {
    logDebug("Analytics: {}", eventName);
}

} // namespace kelp::attribution
