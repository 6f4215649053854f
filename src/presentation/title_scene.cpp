/*
 * Runs the title from its first frame to the move into Stage1. InitialProcess waits for the
 * advertising identifier and then for the screen fade, before it shows the consent dialog or, once
 * that flag is set, starts the ad. _start stops leftover sounds, begins the tune and fades the
 * loading cover away. Sharing hides the lower controls, takes the picture at the end of the frame
 * and hands it to the share pop.
 */
#include "presentation/title_scene.h"

#include "ads/ad_manager.h"
#include "ads/consent_dialog.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/fade_manager.h"
#include "frame/launchers.h"
#include "frame/my_loading.h"
#include "frame/pictures.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"
#include "presentation/follow_pop.h"
#include "presentation/share_pops.h"

namespace kelp {

void LoadingCoverImage::StartCloseAnimation() {
    // Cleared before the fade, so onStep stops updating the loading display while the cover
    // disappears.
    isLoading = false;
    play(fade(node(), 0.0f, 0.5f)).onComplete([this] { node().hide(); });
}

void LoadingCoverImage::onStep() {
    if (isLoading)
        loading->MyUpdate();
}

void TitleScene::onWake() {
    SceneTemplate::onWake();
    bindClick(this, StartButton, &TitleScene::OnStartButton);
    bindClick(this, LineButton, &TitleScene::OnLineButton);
    bindClick(this, ShareButton, &TitleScene::OnShareButton);
    bindClick(this, PrivacyButton, &TitleScene::showPrivacyPolicy);
    bindClick(this, TermsButton, &TitleScene::showTermsOfUse);
}

void TitleScene::onFirstFrame() {
    start(InitialProcess());
}

Task TitleScene::InitialProcess() {
    AdManager::Instance().GetIDFA();
    co_await until([] { return AdManager::Instance().IDFA().has_value(); });
    co_await until([] { return !FadeManager::Instance().isFading; });
    StartInitView();
}

void TitleScene::StartInitView() {
    if (StatusManager::Instance().getConsetDialogFlg() != 0)
        AdManager::Instance()._start_jishaZengamen();
    else
        consentDialog->ShowWindow();
}

void TitleScene::_start() {
    AdManager::Instance().setHouchiDisp(false, 60.0f);
    SoundManager& sound = SoundManager::Instance();
    sound.stopSEAll();
    // The start-up starts the title twice; the tune that the first start began goes on.
    if (!sound.isPlayingBGM(titleTune()))
        sound.stopBGM();
    sound.applyMutePreference();
    start(StartBGM());
    loadingCoverImage->StartCloseAnimation();
}

Task TitleScene::StartBGM() {
    SoundManager& sound = SoundManager::Instance();
    // The packs are loaded first, and the tune is asked for a frame later.
    sound.loadAllPacks();
    co_await nextFrame();
    sound.playBGM(titleTune());
    sound.volumeBGM.vol = 1.0f;
}

std::string TitleScene::titleTune() {
    return fmt::format("BGM_{}", StatusManager::Instance().BGMType());
}

void TitleScene::_remove() {
    killAllTweens();
}

void TitleScene::OnStartButton() {
    SceneController::Instance().toScene("Stage1");
}

void TitleScene::OnLineButton() {
    linePop->ShowWindow();
}

// The share pop brings the controls back.
void TitleScene::OnShareButton() {
    // A second tap is ignored while a screenshot is pending or the pop is open. isRecording covers
    // the time before the pop has opened.
    if (isRecording || sharePop->isOpen())
        return;
    isRecording = true;
    LowerUI->hide();
    start(RecordFrame());
}

Task TitleScene::RecordFrame() {
    // By the end of the frame the picture has been drawn without the hidden controls. SetImage
    // must come before ShowWindow, because opening reads the flag that it stores.
    co_await endOfFrame();
    sharePop->SetImage(takeScreenshot(), false);
    sharePop->ShowWindow();
    isRecording = false;
}

void TitleScene::callZengamen() {
    main->callJishaZengamen(adLayer.get());
}

void TitleScene::showPrivacyPolicy() {
    MyUtil::showPrivacyPolicy();
}

void TitleScene::showTermsOfUse() {
    MyUtil::showTermsOfUse();
}

void TitleScene::linefriend() {
    MyUtil::instagramFriend();
}

} // namespace kelp
