#pragma once

#include "engine/scene/component.h"
#include "platform/web_request.h"

namespace kelp::legacy {

// A web request with a time limit.
class TimeOutManager : public Component {
public:
    // Seconds.
    float timeOut = 10.0f;

    // Of the latest request; blank until it has been answered.
    WebResponse result;
    bool isTimeOut = false;
    // A failure of the network, or an error status.
    bool isError = false;

    // Ends when the answer is in or the time is up.
    Task Request(std::string url);
};

} // namespace kelp::legacy
