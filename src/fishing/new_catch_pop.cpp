/*
 * Presents a list of animals one page at a time. SetTypes fills the first page and ShowWindow then
 * opens it; OnCloseButton moves curIndex on, and each page replays StartAnimationNonBG over the
 * background that is already there. isPopAnimationNow locks the page while something moves, and
 * sequence2 holds the endless turning of the rays, which has to be killed on each page turn and on
 * closing.
 */
#include "fishing/new_catch_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "fishing/fishing_scene.h"
#include "fishing/share_pops.h"
#include "frame/sound_manager.h"
#include "management/animal_pictures.h"
#include "ui/amounts.h"
#include "ui/confetti.h"
#include "ui/widgets.h"

namespace kelp {

void NewGetPop::setUp() {
    bindButton(GyotakuButton, &NewGetPop::OnGyotakuButton);
    bindButton(ShareButton, &NewGetPop::OnShareButton);
}

void NewGetPop::SetTypes(std::vector<int> fishTypesIn) {
    fishTypes = std::move(fishTypesIn);
    curIndex = 0;
    // The list needs at least one entry: at() throws on an empty one.
    SetType(fishTypes.at(curIndex));
}

void NewGetPop::SetType(int fishType) {
    const Sprite fishSp = animalSprite(fishType);
    // Animal and print are fitted to the same box, so the print has the animal's size.
    for (const Handle<Image>& image : {NewItem_Img, NewItem_B})
        ui::fitPicture(*image, fishSp, NewItem->size(), 2.8f);
    // Measured after the fitting, as it uses the resulting scale. A sprite 100 high at scale 2
    // gives 100: the image goes up by 100 and NewItem_Sub down by 100. The picture stays where it
    // was, but a squash of NewItem_Sub now pivots at its lower edge.
    const float halfHeight = fishSp.height() * NewItem_Img->node().scale().y / 2;
    NewItem_Img->node().setY(halfHeight);
    NewItem_Sub->setY(-halfHeight);

    const Pro& pro = Pro::Instance();
    const CollectionData& page = pro.collectionData.getNCharaData(fishType);
    Details_NameText->setText(pro.GetCharaName(fishType));
    Details_PerSText->setText(ui::moneyText(StatusManager::Instance().GetCharaSpec(fishType, -1)) + "/s");
    RankMark->setSprite("ポップアップ_新魚ランク_" + Pro::GetRankByType(fishType));
    DetailText->setText(page.description);
    EngNameText->setText(page.engName);
}

void NewGetPop::ShowWindow() {
    if (!beginOpening())
        return;
    // Stays at half through all the pages, until onClosing sets it back to 1.
    SoundManager::Instance().SetBGMClip(0.5f);
    play(fade(BG, 1.0f, 0.45f).from(0.0f));
    StartAnimationNonBG();
}

void NewGetPop::StartAnimationNonBG() {
    // Clears what the previous page may have left behind: a visible print, an animal flipped
    // aside, a faded PopItems and turned rays.
    isGyotaku = false;
    NewItem_B->node().hide();
    PopItems->setAlpha(1.0f);
    NewItem->setPosition({0.0f, 740.0f});
    ItemSet->setPosition({});
    Shuchusen->setRotation(0.0f);

    Sequence(*Pop)
        .at(0.25f, scale(Gyotaku, 1.0f, 0.25f).from(0.0f))
        .at(0.50f, moveY(NewItem, 0.0f, 0.4f))
        .at(0.90f, moveY(NewItem, 6.0f, 0.05f))
        .at(0.95f, moveY(NewItem, 0.0f, 0.05f))
        .at(0.625f, fade(Hamon, 0.0f, 1.0f).from(1.0f).onStart([] { playSE("water-drop1"); }))
        .at(0.625f, scale(Hamon, 3.15f, 1.0f).from(0.0f))
        .at(1.60f, moveY(ItemSet, 300.0f, 0.5f))
        .at(2.10f, fade(Title, 1.0f, 0.25f).from(0.0f))
        .at(2.50f, scale(Details, 1.0f, 0.5f).from(0.0f).onStart([] { playSE("NewSE1"); }))
        .at(3.00f, scale(Hanko, 1.0f, 0.25f).from(3.7f))
        .at(3.00f, fade(Hanko, 1.0f, 0.25f).from(0.0f).onComplete([this] {
            playSE("NewSE2");
            confetti->burst();
        }))
        .at(3.00f, fade(Shuchusen, 1.0f, 1.0f).from(0.0f).onStart([this] {
            // Runs apart from the opening sequence; an endless tween inside it would keep it from
            // completing and the page would stay locked. The opening itself ends at 4.00 seconds,
            // with the fade of the rays.
            sequence2 = play(spinTo(Shuchusen, -360.0f, 10.0f).linear()).loopForever();
        }))
        .at(3.25f, fade(SubUI, 1.0f, 0.2f).from(0.0f))
        .onComplete([this] { isPopAnimationNow = false; });
}

void NewGetPop::OnCloseButton() {
    if (isPopAnimationNow)
        return;
    // Counts up first, so with three animals the first two presses turn the page and the third,
    // with curIndex at 3, closes.
    if (++curIndex < fishTypes.size())
        SetNextAnimation();
    else
        PopWindow::OnCloseButton();
}

void NewGetPop::SetNextAnimation() {
    // Locked before the fade, or a second press within that half second would skip an animal. The
    // new one is set only once the old page has faded out.
    isPopAnimationNow = true;
    sequence2.kill();
    play(fade(PopItems, 0.0f, 0.5f).linear()).onComplete([this] {
        StartAnimationNonBG();
        SetType(fishTypes.at(curIndex));
    });
}

void NewGetPop::onClosing() {
    sequence2.kill();
    SoundManager::Instance().SetBGMClip(1.0f);
}

void NewGetPop::onClosed() {
    fs->EndNewGetPop();
}

// The animal hops off to the left, and comes back from the right. It is squashed as it leaves and as it lands.
void NewGetPop::OnGyotakuButton() {
    isPopAnimationNow = true;
    isGyotaku = !isGyotaku;
    NewItem_B->node().show();
    // It left to the left and stands at -400, so it is moved unseen to the other side before it
    // hops back in.
    if (!isGyotaku)
        NewItem->setPosition({400.0f, 0.0f});

    // Leaving, it is squashed at 0 and hops at 0.1 seconds; returning, it hops at once and is
    // squashed at 0.6, as it lands.
    const float hop = isGyotaku ? 0.1f : 0.0f;
    const float squash = isGyotaku ? 0.0f : 0.6f;
    Sequence(*Pop)
        .at(squash, scaleY(NewItem_Sub, 0.93f, 0.05f))
        .at(squash + 0.05f, scaleY(NewItem_Sub, 1.0f, 0.05f))
        .at(hop, moveX(NewItem, isGyotaku ? -400.0f : 0.0f, 0.6f).linear())
        .at(hop, moveY(NewItem, 60.0f, 0.3f).ease(Ease::OutCubic))
        .at(hop + 0.3f, moveY(NewItem, 0.0f, 0.3f).ease(Ease::InCubic))
        .onComplete([this] { isPopAnimationNow = false; });
}

void NewGetPop::OnShareButton() {
    sharePop->SetFish(Details_NameText->text(), NewItem_Img->sprite(), isGyotaku);
    sharePop->ShowWindow();
}

} // namespace kelp
