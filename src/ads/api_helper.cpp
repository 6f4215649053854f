/*
 * Runs one web request at a time and tells listeners how it ended. SendRequest only sets flags;
 * the next step starts requestTask, which waits for the response while onStep watches the time.
 * Timeouts and retries both go back through ResetRequest.
 */
#include "ads/api_helper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace kelp {

void ApiHelper::SetUrl(std::string url, bool retry, int timeoutSec, float retryDelaySec) {
    _url = std::move(url);
    _enableRetry = retry;
    _timeoutSec = timeoutSec;
    _retryDelaySec = retryDelaySec;
    _retryCount = 0;
}

void ApiHelper::ResetRequest() {
    AbortRequest();
    // Must follow AbortRequest, which marks the helper as finished.
    _isFinished = false;
    _needsRetry = false;
    _needsRequest = true;
}

void ApiHelper::AbortRequest() {
    // The task's wait reads `request`, so it has to stop before the request is dropped.
    task.stop();
    request.reset();
    _isFinished = true;
}

void ApiHelper::Dispose() {
    AbortRequest();
    destroy();
}

void ApiHelper::SetLogTag(std::string_view tag) {
    // Goes in before the last bracket, so names add up: "a" and then "b" give "[API(a)(b)]: ".
    LOG_TAG.insert(LOG_TAG.rfind(']'), fmt::format("({})", tag));
}

void ApiHelper::onStep() {
    if (_isFinished || _url.empty())
        return;
    if (std::exchange(_needsRequest, false))
        task = start(requestTask());
    if (request)
        _runningTime += frameSeconds;
    if (request && _runningTime >= static_cast<float>(_timeoutSec)) {
        logDebug("{}Request Timeout.", LOG_TAG);
        ResetRequest();
    } else if (_needsRetry) {
        logDebug("{}Request retry. retry: {}", LOG_TAG, _retryCount);
        ResetRequest();
    }
}

Task ApiHelper::requestTask() {
    logDebug("{}Send erquest. url: {}", LOG_TAG, _url);
    _runningTime = 0.0f;
    request.emplace(_url);
    co_await until([this] { return request->isDone(); });
    // Taken out before the request is dropped. With `request` empty, onStep stops counting, so the
    // retry delay cannot time out.
    const WebResponse response = request->response();
    request.reset();

    if (!response.isNetworkError() && !response.isHttpError()) {
        _retryCount = 0;
        _isFinished = true;
        logDebug("{}Request is done. ResponseCode: {}, Data: {}", LOG_TAG, response.status, response.body);
        SuccessHandler.raise(response.body);
        co_return;
    }

    logError("{}Request is error. ResponseCode: {}, Error: {}", LOG_TAG, response.status, response.error);
    // Finished before the listeners hear, so that one of them can send again.
    _isFinished = !_enableRetry;
    ErrorHandler.raise(response.isNetworkError(), response.isHttpError(), response.status, _retryCount);
    if (_enableRetry) {
        logDebug("{}Retry waiting...", LOG_TAG);
        co_await seconds(_retryDelaySec);
        // Raised after the listeners have heard, so the first error reports 0 and the next one 1.
        ++_retryCount;
        _needsRetry = true;
    } else {
        _retryCount = 0;
        logDebug("{}Finished. Retry is disabled.", LOG_TAG);
    }
}

} // namespace kelp
