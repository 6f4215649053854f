/*
 * Start-up runs in two steps: onWake() opens the packs and makes mainShori, and onFirstFrame()
 * connects the scene and ad callbacks, then opens the save before the status that depends on it.
 * Each step passes the window's size to two observables, through which mainShori refits the stage.
 * onPause() forwards a change between foreground and background to mainShori, the scene, the
 * status and the subscribers, in that order. The interstitial gates weigh the time since the last
 * ad, and for scene changes also the counters in Pro.
 */
#include "frame/main_engine.h"

#include "ads/ad_manager.h"
#include "ads/install_record.h"
#include "ads/reporting.h"
#include "data/pro.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save/sqlite_manager.h"
#include "data/status_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/damage_notice.h"
#include "frame/notice.h"
#include "frame/scene_controller.h"
#include "frame/scene_template.h"
#include "frame/sound_manager.h"
#include "platform/settings.h"

namespace kelp {

namespace {

// An interstitial needs more than this many seconds since the last one, or since the launch.
constexpr float interstitialGap = 30.0f;
constexpr int castsPerInterstitial = 3;
constexpr int catchesPerInterstitial = 2;

} // namespace

const char* const MainEngine::version = KELPWICK_VERSION;

std::string MainEngine::domain() {
    return setting("game.domain");
}

void MainEngine::onWake() {
    // An object that is refused stops here with awaked still false, so onPause() ignores it too.
    if (!claimInstance())
        return;
    // Opening reads only a pack's index, so nothing is gained by putting the second one off.
    assets().openPack("resources");
    assets().openPack("resources_sprite");
    // Its constructor subscribes to the screen size through this object and runs a first refit, so
    // the display metrics are set before anything later reads them.
    mainShori.emplace(*this);
    ScreenSizeCheck();
    // Set last, because onPause() uses mainShori without testing it.
    awaked = true;
}

void MainEngine::onFirstFrame() {
    SceneController::Instance().setCallBack(std::bind_front(&MainEngine::callSceneChange, this));
    AdManager::Instance().OnBeforePlayVideoAd.subscribe(this, &MainEngine::PreProcessingPlayVideoAd);

    // The status takes the table as it wakes.
    so = MySqlLiteManager::getLocal(SQL_MANAGER_TAG, GAME_SAVE_SET, false);
    if (!so)
        throw FatalError("The save file save.db could not be opened, because the first scene has no database holder.");
    statusManager = StatusManager::Instance();
    statusManager->SaveFailed.subscribe(
        this, [this] { Notice::Instance().show("The game could not be saved to", so->manager.file().string()); });

    SoundManager::Instance();
    MyAnalytics::Instance();
    MyTenjin::Instance();
    MyTenjin::RegisterAppForAdNetworkAttribution();
}

void MainEngine::ScreenSizeCheck() {
    // The refit of mainShori reads both sides from the engine and not from these values, so it
    // gets a matching pair even while the width here is still the old one.
    r_screenHeight.set(engine().screenSize().y);
    r_screenWidth.set(engine().screenSize().x);
}

void MainEngine::watchScreenSize(const Handle<const Object>& owner, const std::function<void()>& refit) {
    // One resize can change both sides and so run the callback twice; it has to bear repetition.
    for (Observable<float>* side : {&r_screenHeight, &r_screenWidth})
        side->subscribe(owner, [refit](float) { refit(); });
}

// The closing callback holds its own copy of the file's path, so it needs neither this object nor
// the save table when it runs.
void MainEngine::_start() {
    // Told once the first scene is up, so that the fade-in does not hide it, and at every start until it is closed.
    if (const auto& notice = statusManager->noticeAtLaunch)
        DamageNotice::Instance().show(notice->headline, notice->lines, notice->copy,
                                      [file = RepairNotice::fileOf(so->manager.file())] { RepairNotice::drop(file); });
    logDebug("インストールorアクティブ処理します");
    node().add<MyDB>().install();
    setUpInHouseAds();
}

void MainEngine::rectanWallInit() {
    if (assets().isPackOpen("resources"))
        return;
    assets().openPack("resources");
    setUpInHouseAds();
    AdManager::Instance().setHouchiDisp(true, 60.0f);
}

void MainEngine::setUpInHouseAds() {
    AdManager& ads = AdManager::Instance();
    ads.useJishaWall("wall_haikei", "wall_botan_tojiru", "wall_rogo_jisya");
    ads.setChudanFukkiOn(true);
}

void MainEngine::PreProcessingPlayVideoAd() {
    statusManager->_save("インステ前セーブ");
}

void MainEngine::callJishaZengamen(Node* anchorTrans) {
    AdManager::Instance()._start_jishaZengamen(anchorTrans, false);
}

void MainEngine::callJishaWall(Node* anchorTrans) {
    AdManager::Instance()._start_jishaWall(anchorTrans);
}

bool MainEngine::callSceneChange(const std::string& beforeScene, const std::string& nextScene) {
    const float sinceLast = AdManager::Instance().GetLastInterSec();
    logDebug("SceneChangeCnt: {}, インステ経過秒数： {}", SceneController::Instance().getLastInterChangeCnt(),
             sinceLast);
    logDebug("BeforeScene: {}, NextScene: {}", beforeScene, nextScene);
    lastSceneName = beforeScene;

    const auto involves = [&](const char* scene) { return beforeScene == scene || nextScene == scene; };
    if (nextScene == TITLE_SCENE_NAME || involves("Opening") || involves("Ending"))
        return false;
    logDebug("nextScene === {}", nextScene);

    Pro& pro = Pro::Instance();
    // With 31 seconds gone, 3 casts and 2 catches, leaving Fishing passes; at exactly 30 seconds
    // it does not. A refusal keeps the counters, so they can go on adding up over several visits.
    if (beforeScene != "Fishing" || sinceLast <= interstitialGap || pro.FishingPlayCount < castsPerInterstitial ||
        pro.FishingFishCount < catchesPerInterstitial)
        return false;
    logDebug("インステ再生条件満たしてます");
    pro.FishingPlayCount = 0;
    pro.FishingFishCount = 0;
    return true;
}

// Looks only at the time: the fishing counters are neither tested nor used up.
bool MainEngine::callInterNow() {
    if (AdManager::Instance().GetLastInterSec() <= interstitialGap)
        return false;
    logDebug("インステ再生条件満たしてます");
    return true;
}

void MainEngine::callInterStart(bool isVideo, InterKubun kubun) {
    logDebug("************** Main callInterStart ***************");
    logDebug("{}インタースティシャル再生開始 区分＝{}", isVideo ? "動画" : "通常の", static_cast<int>(kubun));
}

void MainEngine::callInterEnd(bool isVideo, InterKubun kubun) {
    logDebug("************** Main callInterEnd ***************");
    logDebug("{}インタースティシャル再生終了 区分＝{}", isVideo ? "動画" : "通常の", static_cast<int>(kubun));
}

void MainEngine::onPause(bool isInBackground) {
    if (!awaked)
        return;
    logDebug("onPause {}", isInBackground);
    // Stores the new state and compares it with the old in one go, so a repeated notice is
    // dropped: after true, a second true returns here.
    if (std::exchange(isSuspended, isInBackground) == isInBackground)
        return;

    if (isInBackground) {
        logDebug("★★★★onDeactive★★★★");
        mainShori->onDeactive();
        tellScene(&IFScene::_deactive);
        // Still empty if the pause comes between waking and the first frame.
        if (statusManager)
            statusManager->_chudan();
        OnDeactiveHandler.raise();
    } else {
        logDebug("★★★★onActive★★★★");
        // This may ask for the title scene before the current scene has heard of the return.
        mainShori->onActive();
        tellScene(&IFScene::_active);
        if (statusManager)
            statusManager->_active();
        OnActiveHandler.raise();
    }
}

// Whatever becomes of the scene, the status and the ads must still hear the notice.
void MainEngine::tellScene(void (IFScene::*notice)()) {
    const Handle<SceneTemplate> scene = SceneController::Instance().currentScene();
    if (!scene)
        return logDebug("No scene is current, so none is suspended or resumed");
    try {
        // IFScene is reached by a cast across from Component, and the node test keeps out
        // listeners on deeper nodes. A throwing listener ends the loop for those after it.
        for (Component* component : scene->node().findAllBelow<Component>())
            if (auto* listener = dynamic_cast<IFScene*>(component); listener && &component->node() == &scene->node())
                (listener->*notice)();
    } catch (...) {
        detail::reportCurrentException(describe(scene.get()));
    }
}

void MainEngine::onFocus(bool hasFocus) {
    if (!hasFocus && statusManager)
        statusManager->_save("focus lost");
}

void MainEngine::onQuit() {
    logDebug("The game quits");
    if (statusManager)
        statusManager->_save("quit");
}

} // namespace kelp
