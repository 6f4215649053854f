/*
 * Wires the dialog's four buttons: agreeing stores the flag and closes, refusing asks the engine
 * to quit, and the others open the privacy policy and the terms.
 */
#include "ads/consent_dialog.h"

#include "data/status_manager.h"
#include "engine/engine.h"
#include "frame/launchers.h"

namespace kelp {

void ConsentDialog::setUp() {
    bindButton(AgreeButton, &ConsentDialog::OnAgreeButton);
    bindClick(this, DisagreeButton, &ConsentDialog::OnDisagreeButton);
    bindClick(this, PrivacyButton, MyUtil::showPrivacyPolicy);
    bindClick(this, TermsButton, MyUtil::showTermsOfUse);
}

void ConsentDialog::OnAgreeButton() {
    StatusManager::Instance().setConsentDialogFlg(1);
    OnCloseButton();
}

void ConsentDialog::OnDisagreeButton() {
    engine().requestQuit();
}

} // namespace kelp
