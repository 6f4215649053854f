/*
 * Drives two web pages through the same states: LOADING until the web view reports a finished
 * page, then VIEWING, or FAILED on an error or when time runs out. The web view's events and the
 * frame steps both change the status, and the status decides what the next event means. The wall
 * outlives a failure and can load again, while the full-screen page takes itself down.
 */
#include "ads/web_pages.h"

#include "ads/ad_manager.h"
#include "engine/common.h"
#include "frame/click_bindings.h"
#include "platform/web/web_view.h"

namespace kelp {

using enum WebViewStatus;

namespace {

// Counts the time of a page that is still loading, and tells when it has had all it may.
bool loadingRanOut(WebViewStatus status, float& timer) {
    // Time counts in LOADING alone, so once a caller has set another status the limit can't strike
    // twice.
    if (status != LOADING)
        return false;
    timer += frameSeconds;
    return timer >= PageFrame::timeLimitSeconds;
}

} // namespace

// ---- The wall

void JishaWall::onWake() {
    bindClick(this, tojiru->node(), &JishaWall::OnCloseButton);
    frame->webView->pageStarted.subscribe(this, &JishaWall::OnPageStarted);
    frame->webView->pageFinished.subscribe(this, &JishaWall::OnPageFinished);
    frame->webView->pageError.subscribe(this, &JishaWall::OnPageError);
}

void JishaWall::setSkin(const std::string& bgPath, const std::string& btnPath, const std::string& titlePath) {
    haikei->setSprite(bgPath);
    tojiru->setSprite(btnPath);
    logo->setSprite(titlePath);
}

void JishaWall::_start() {
    _isStart = true;
    node().show();
    // The page from an earlier opening is still there and needs no new load. From any other
    // status, a failure included, loading starts afresh with the full time.
    if (status == VIEWING)
        return frame->showPage();
    timer = 0.0f;
    status = LOADING;
    frame->webView->load(PageFrame::addressOf("/wall_android.html"));
}

// Leaves the status alone: a wall closed while VIEWING shows its page at once when _start runs
// again.
void JishaWall::_stop() {
    _isStart = false;
    frame->hidePage();
    frame->webView->stop();
    node().hide();
    AdManager::Instance().UnhideAds();
}

void JishaWall::onStep() {
    if (!loadingRanOut(status, timer))
        return;
    logDebug("タイムアウトしました");
    status = FAILED;
    frame->webView->stop();
}

void JishaWall::OnPageStarted(const std::string& address) {
    logDebug("JishaWall: {}", address);
    // Before VIEWING, a starting page is the wall's own load. After that it is one reached from
    // the wall, and its address goes to openOutside.
    if (status != VIEWING)
        return;
    logDebug("ジャンプします");
    frame->openOutside(address);
}

// A page that comes after the time limit is still welcome.
void JishaWall::OnPageFinished(int statusCode, const std::string&) {
    if (PageFrame::isErrorStatus(statusCode)) {
        logDebug("@@JishaWall★★★{}ロードエラー", statusCode);
        status = FAILED;
    } else if (status != VIEWING) {
        // Also reached from FAILED, when the page finishes after onStep gave up on it.
        status = VIEWING;
        frame->showPage();
    }
}

// The view is back on the page that it had, if any.
void JishaWall::OnPageError() {
    // Replaces even VIEWING, so the next _start loads the page again instead of showing it.
    status = FAILED;
    frame->webView->stop();
}

void JishaWall::OnMessageReceived(const std::string& message) {
    logDebug("{}", message);
}

// ---- The full-screen page

void JishaZengamen::onWake() {
    bindClick(this, CloseButton, &JishaZengamen::OnCloseButton);
    frame->webView->pageStarted.subscribe(this, &JishaZengamen::OnPageStarted);
    frame->webView->pageFinished.subscribe(this, &JishaZengamen::OnPageFinished);
    frame->webView->pageError.subscribe(this, &JishaZengamen::OnPageError);
    // One turn a second, in two halves of 0.5 s. It ends at -360, which looks the same as 0, so
    // the loop has no visible jump.
    sequence = Sequence(*this)
                   .append(spinTo(nowLoading_ball, -180.0f, 0.5f).linear())
                   .append(spinTo(nowLoading_ball, -360.0f, 0.5f).linear())
                   .loopForever();
    // Set here already, so that isStart() is true before the first frame calls _start.
    _isStart = true;
}

void JishaZengamen::_start() {
    logDebug("********WebView.setup!!!!!!!!!!!{}", describe(frame->webView.get()));
    status = LOADING;
    timer = 0.0f;
    frame->webView->load(PageFrame::addressOf(std::string("/ad_start_android.html?app_id=") + MainEngine::appPrefix));
}

void JishaZengamen::_stop() {
    _isStart = false;
    // Ended before the node goes, since it loops forever and turns a ball that belongs to this
    // screen.
    sequence.kill();
    frame->webView->stop();
    node().hide();
    node().destroy();
    AdManager::Instance().UnhideAds();
}

void JishaZengamen::fail() {
    // Leaving LOADING first keeps onStep from running into the time limit and failing a second
    // time.
    status = FAILED;
    _stop();
}

void JishaZengamen::onStep() {
    if (!loadingRanOut(status, timer))
        return;
    logDebug("****JishaZengamen****タイムアウトしました");
    fail();
}

void JishaZengamen::OnPageStarted(const std::string& address) {
    if (status == VIEWING)
        frame->openOutside(address);
    else
        logDebug("****JishaZengamen****Webviewリクエストスタート");
}

void JishaZengamen::OnPageFinished(int statusCode, const std::string& address) {
    logDebug("****JishaZengamen****{} {}", statusCode, address);
    // Unlike on the wall, an error status closes the whole screen, and nothing after this may run.
    if (PageFrame::isErrorStatus(statusCode))
        return fail();
    status = VIEWING;
    nowLoading->hide();
    frame->showPage();
}

void JishaZengamen::OnPageError(int, const std::string& message) {
    logDebug("***JishaZengamen*****Webviewリクエストが失敗しました: {}", message);
    fail();
}

} // namespace kelp
