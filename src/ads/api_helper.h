#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/event.h"
#include "platform/web_request.h"

#include <optional>

namespace kelp {

// Fetches a text from an address. It begins again whenever no answer comes in time and, if asked to, after every error,
// without limit. The game itself has no server to call.
class ApiHelper : public Component {
public:
    void SetUrl(std::string url, bool retry, int timeoutSec, float retryDelaySec);
    void SendRequest() { ResetRequest(); }
    // Drops the request that is under way. The new one leaves in the next step.
    void ResetRequest();
    void AbortRequest();
    // Ends the helper, and its listeners with it.
    void Dispose();
    // Adds a name to the tag: "[API(net)]: ".
    void SetLogTag(std::string_view tag);

    Event<const std::string& /*text*/> SuccessHandler;
    Event<bool /*isNetworkError*/, bool /*isHttpError*/, int /*status*/, int /*retryCount*/> ErrorHandler;

protected:
    void onStep() override;

private:
    Task requestTask();

    std::string LOG_TAG = "[API]: ";
    std::string _url;
    bool _enableRetry = true;
    int _timeoutSec = 10;
    float _retryDelaySec = 0.0f;

    std::optional<WebRequest> request;
    TaskHandle task;
    float _runningTime = 0.0f;
    int _retryCount = 0;
    bool _needsRequest = false;
    bool _needsRetry = false;
    bool _isFinished = true;
};

} // namespace kelp
