/*
 * Passes ad events between threads through a locked queue and chooses the network in use.
 */
#include "platform/ad_network.h"

#include "engine/engine.h"
#include "platform/local_ad_network.h"

#include <utility>

namespace kelp {

void AdNetwork::post(AdEvent event) {
    const std::scoped_lock lock(mutex);
    events.push_back(std::move(event));
}

std::vector<AdEvent> AdNetwork::takeEvents() {
    const std::scoped_lock lock(mutex);
    // Leaves an empty queue behind, so each event is handed out once.
    return std::exchange(events, {});
}

AdNetwork& adNetwork() {
    AdNetwork* provided = engine().findService<AdNetwork>();
    return provided ? *provided : localAdNetwork();
}

std::string advertisingIdentifier() {
    return {};
}

} // namespace kelp
