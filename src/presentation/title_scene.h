#pragma once

#include "frame/scene_template.h"

namespace kelp {

class ConsentDialog;
class LinePop;
class MyLoading;
class SharePop;

// Hides the title until it has started.
class LoadingCoverImage : public Component {
public:
    Handle<MyLoading> loading;

    void StartCloseAnimation();

protected:
    void onStep() override;

private:
    bool isLoading = true;
};

// The controller of the title, where every play begins: it starts the ads and the music, asks for consent, and leads to
// the floor. The moving picture behind it is TitleAnimationManager's.
class TitleScene : public SceneTemplate {
public:
    Handle<LoadingCoverImage> loadingCoverImage;
    // Holds every control, so that a shared picture shows none.
    Handle<Node> LowerUI;
    Handle<Node> StartButton;
    Handle<Node> LineButton;
    Handle<Node> ShareButton;
    Handle<Node> PrivacyButton;
    Handle<Node> TermsButton;
    Handle<ConsentDialog> consentDialog;
    Handle<LinePop> linePop;
    Handle<SharePop> sharePop;

    // Runs twice at launch; the second run leaves the music that the first one started playing.
    void _start() override;
    void _remove() override;

    void callZengamen();
    void showPrivacyPolicy();
    void showTermsOfUse();
    void linefriend();

protected:
    void onWake() override;
    void onFirstFrame() override;

private:
    Task InitialProcess();
    void StartInitView();
    Task StartBGM();
    static std::string titleTune();

    void OnStartButton();
    void OnLineButton();
    void OnShareButton();
    Task RecordFrame();

    bool isRecording = false;
};

} // namespace kelp
