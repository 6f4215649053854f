/*
 * Drives a three-page pop that reveals a find. SetObjeIndex fills the pictures and texts;
 * ShowWindow then resets the pages and plays one Sequence, into which shakeBoot and presentFind
 * each write their half. Both halves count time on the same clock, so retiming a step in one can
 * make it run into the other. After that the buttons take over: one leads to the last page, one
 * closes the window and one opens the share pop.
 */
#include "fishing/found_object_pop.h"

#include "data/pro.h"
#include "fishing/share_pops.h"
#include "frame/sound_manager.h"
#include "frame/util.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

// The lambda keeps just the pointer, so `clip` must outlive the tween that plays it. The string
// literals passed here do.
std::function<void()> sound(const char* clip) {
    return [clip] { playSE(clip); };
}

} // namespace

void ObjeGetPop::setUp() {
    bindButton(CloseButton1, &ObjeGetPop::SetChangeWindow);
    bindButton(CloseButton2, &ObjeGetPop::CloseWindow);
    bindClick(this, ShareButton, &ObjeGetPop::OnShareButton);
}

void ObjeGetPop::SetObjeIndex(int index) {
    const ObjeData& find = Pro::Instance().objeDatas[index];
    // The number is padded to two digits: index 3 asks for "オブジェ03", index 12 for "オブジェ12".
    const Sprite objSp = Sprite::named(fmt::format("オブジェ{:02}", index));
    for (const Handle<Image>& image : ObjeImages)
        ui::fitPicture(*image, objSp, image->node().size(), 3.0f);
    NameText1->setText(find.name);
    // The verb must agree with the name because the sentence runs on in the fixed label below it,
    // "been put on show in your aquarium!".
    NameText2->setText(fmt::format("The {} {} ", find.name, MyUtil::isPluralName(find.name) ? "have" : "has"));
    ExpText->setText(find.expText);
}

void ObjeGetPop::ShowWindow() {
    if (!beginOpening())
        return;
    Items1->show();
    Items2->hide();
    Items3->hide();

    Sequence show(*Pop);
    show.delay(0.5f).at(0.0f, fade(BG, 1.0f, 0.4f).from(0.0f));
    shakeBoot(show);
    presentFind(show);
    // Pairs with the callAt in shakeBoot that sets 0.5: the value returns to 1 once both halves
    // have played.
    show.onComplete([this] {
        isPopAnimationNow = false;
        SoundManager::Instance().SetBGMClip(1.0f);
    });
}

void ObjeGetPop::shakeBoot(Sequence& show) {
    // An earlier showing leaves the find up at y 780, so the starting places are set again here.
    Boots->setPosition({0.0f, 311.0f});
    Boots->setScaleY(1.0f);
    ObjeImage1->setPosition({0.0f, 71.0f});

    // A step that follows another starts at its start plus its duration: the squash at 1.00 lasts
    // 0.26, so the shaking begins at 1.26. The page has faded by 2.43 + 0.5 = 2.93, ahead of
    // presentFind's first step at 3.20.
    show.at(0.00f, fade(Boots, 1.0f, 0.5f).from(0.0f).linear())
        .at(0.00f, moveY(Boots, 34.0f, 0.5f).linear().onComplete(sound("ObjeSE1")))
        .at(0.00f, scaleY(Boots, 0.9f, 0.5f).linear())
        .callAt(0.5f, [] { SoundManager::Instance().SetBGMClip(0.5f); })
        .at(0.50f, moveY(Boots, 40.0f, 0.06f).linear())
        .at(0.50f, scaleY(Boots, 1.0f, 0.06f).linear())
        .at(1.00f, scaleY(Boots, 0.8f, 0.26f).linear())
        .at(1.26f, moveX(Boots, -4.0f, 0.03f).linear())
        .at(1.29f, moveX(Boots, 0.0f, 0.03f).linear().onComplete(sound("ObjeSE2")))
        .at(1.32f, moveX(Boots, -4.0f, 0.03f).linear())
        .at(1.35f, moveX(Boots, 0.0f, 0.03f).linear())
        .at(1.43f, scaleY(Boots, 1.33f, 0.16f).linear())
        .at(1.59f, scaleY(Boots, 1.1f, 0.1f).linear())
        .at(1.69f, scaleY(Boots, 1.0f, 0.36f).linear())
        .at(1.43f, fade(ObjeImage1, 1.0f, 0.1f).from(0.0f).linear())
        .at(1.43f, scale(ObjeImage1, 1.0f, 0.1f).from(0.0f).linear())
        .at(1.43f, moveY(ObjeImage1, 157.5f, 0.1f).linear())
        .at(1.53f, moveY(ObjeImage1, 780.0f, 0.3f).linear())
        .at(2.43f, fade(Items1, 0.0f, 0.5f).from(1.0f).linear().onComplete([this] {
            Items1->hide();
            Items2->show();
        }));
}

void ObjeGetPop::presentFind(Sequence& show) {
    // SetChangeWindow leaves this page at alpha 0, so a second showing would be blank without
    // this.
    Items2->setAlpha(1.0f);
    BootsIllust->setY(390.0f);
    // Waits unseen at 780, the height to which the find rose on the first page, until its fall
    // starts at 6.06.
    ObjePos->hide();
    ObjePos->setY(780.0f);
    // The share button answers even while the pop animates, so it must not be there before it can be seen.
    UIs->hide();

    show.at(3.20f, scale(Items2, 1.02f, 0.43f).from(0.0f).linear())
        .at(3.63f, scale(Items2, 1.0f, 0.06f).linear().onComplete(sound("ObjeSE5")))
        .at(3.76f, moveY(BootsIllust, 401.0f, 0.13f).linear())
        .at(3.89f, moveY(BootsIllust, 390.0f, 0.13f).linear())
        .at(4.20f, fade(TextSet1, 1.0f, 0.23f).from(0.0f).linear())
        .at(4.80f, fade(TextSet2, 1.0f, 0.3f).from(0.0f).linear())
        .at(5.36f, fade(BGBase, 1.0f, 0.23f).from(0.0f).linear())
        .at(6.06f, moveY(ObjePos, 202.0f, 0.33f).linear().onStart([this] { ObjePos->show(); }))
        .at(6.06f, scaleY(ObjePos, 0.85f, 0.33f).linear())
        .at(6.39f, moveY(ObjePos, 40.0f, 0.1f).linear().onComplete(sound("ObjeSE3")))
        .at(6.39f, scaleY(ObjePos, 0.8f, 0.1f).linear())
        .at(6.49f, scaleY(ObjePos, 1.0f, 0.1f).linear())
        .at(6.83f, fade(TextSet3, 1.0f, 0.23f).from(0.0f).linear())
        .at(7.20f, fade(UIs, 1.0f, 0.23f).from(0.0f).linear().onStart([this] { UIs->show(); }));
}

void ObjeGetPop::SetChangeWindow() {
    // Stays set for both fades, 0.4 + 0.4 = 0.8 seconds, since they run one after the other.
    isPopAnimationNow = true;
    Items3->show();
    Sequence(*Pop)
        .append(fade(Items2, 0.0f, 0.4f).onComplete([this] { Items2->hide(); }))
        .append(fade(Items3, 1.0f, 0.4f).from(0.0f))
        .onComplete([this] { isPopAnimationNow = false; });
}

void ObjeGetPop::OnShareButton() {
    if (sharePop->isOpen())
        return;
    // SetObjeIndex gives every picture the same sprite, so the first one will do. It must have run
    // before this.
    sharePop->SetItem(NameText1->text(), ObjeImages.front()->sprite());
    sharePop->ShowWindow();
}

} // namespace kelp
