/*
 * Fills the two share pops with their picture and phrase. An opener of SharePop calls SetImage
 * first, since opening picks the texts from the flag stored there, and closing restores whichever
 * controls it was given. SettingSharePop makes its picture once, during set-up.
 */
#include "presentation/share_pops.h"

#include "engine/common.h"
#include "floor/tank_container.h"
#include "main_tank/show/sign.h"

namespace kelp {

namespace {

constexpr std::array serifTexts{"Nice one", "Sharing", "Hot",    "Like",     "Wild",   "Fancy", "Sweet",
                                "Beauty",   "Good",    "Cool",   "Rad",      "Huh...", "Yeah",  "Fab",
                                "Superb",   "Mad",     "I see",  "Nice one", "Super",  "Wow",   "Unreal",
                                "Swell",    "Genius",  "Lovely", "Approved", "Oh..."};

} // namespace

void SharePop::SetImage(Picture screenshot, bool isCompIn) {
    // The flag keeps its value until the next call, so closing does not reset it.
    isComp = isCompIn;
    setPicture(std::move(screenshot));
}

// Unlike the other share pops, it shares while it opens and closes too.
void SharePop::setUp() {
    bindClick(this, ShareButton, &SharePop::OnShareButton);
}

void SharePop::onOpening() {
    SerifText->setText(isComp ? "Thank you" : randomEntry(serifTexts));
    setPhrase(isComp ? "I caught everything!" : "Playing now!", "#Kelpwick");
}

void SharePop::onClosing() {
    for (const Handle<Node>& bar : {UpperUI, LowerUI})
        if (bar)
            bar->show();
    // The sign returns only if the item is still on offer as the pop closes.
    if (showItem && showItem->isOnOffer())
        showItem->ShowSign->show();
    if (tc)
        tc->SetUIVisible(true);
}

void SettingSharePop::setUp() {
    SharePopBase::setUp();
    setPhrase("I'm playing now!");
    CreateShareImage(ShareSp, postcardLayers);
}

} // namespace kelp
