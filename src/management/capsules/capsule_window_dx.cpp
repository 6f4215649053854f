// The DX machine: its panel, its plays and the arrival of a new animal.

#include "management/capsules/capsule_window.h"

#include "data/pro.h"
#include "data/status/numbers.h"
#include "data/status_manager.h"
#include "engine/animation/animation_player.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"
#include "main_tank/big_tank.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/show_controller.h"
#include "management/animal_pictures.h"
#include "management/capsules/detail_pop.h"
#include "management/capsules/draws.h"
#include "management/capsules/new_animal_stage.h"
#include "management/capsules/prize_pop.h"
#include "management/capsules/share_pop.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

namespace {

// Holds from the start of a DX play until CloseGachaGetPopProc or OnNewPop_CloseButton sets it
// back to 1.
constexpr float duckedMusic = 0.3f;

// Takes a position in themeDatas, not a themeNo.
bool isForMainTank(int themePosition) {
    return Pro::Instance().themeDatas[themePosition].tankType != 0;
}

// Swaps the picture on the capsule's prize part for another cell of the "gatya" sheet.
void putInCapsule(AnimationPlayer& capsule, std::string_view cell) {
    capsule.setPartCell("gatyaticket", capsule.cell("gatya", cell));
}

} // namespace

// ---- The panel

std::vector<int>& GachaPop::themesLeft() {
    // Loaded on first use and handed out by reference, so that bookTheme can strike a won theme
    // from the same list that the draw and the counts read.
    if (!availThemeList)
        availThemeList = StatusManager::Instance().GetAvailThemeNoList();
    return *availThemeList;
}

void GachaPop::RefreshDX() {
    // With only main tank themes left, the second mark is shown and the first is not. An empty
    // list satisfies both tests and shows both marks.
    DX_CompMark1->setShown(std::ranges::none_of(themesLeft(), isForMainTank));
    DX_CompMark2->setShown(std::ranges::all_of(themesLeft(), isForMainTank));
    showNextAnimal();
    SetUnlockCnt();
    showTicketCount();
}

// The first animal that is not released or not owned, or else the last.
void GachaPop::showNextAnimal() {
    constexpr Vec2 pictureBox{330.0f, 100.0f};
    const StatusManager& sm = StatusManager::Instance();
    const std::vector<int> released = sm.GetAvailBFishList(false);
    // The binary search relies on the released animals being in ascending order.
    const auto isReleased = [&](int animal) { return std::ranges::binary_search(released, animal); };
    int next = 1;
    // The search stops at BFISH_NUM even if that animal is owned, so next is always a valid
    // number. If 1 to 3 are owned and 4 is not, it ends at 4, whether or not 4 is released.
    while (next < Pro::BFISH_NUM && isReleased(next) && sm.getBCharStock(next) > 0)
        ++next;

    ui::centrePicture(*DX_Img, mainTankAnimalSprite(next), pictureBox);

    const BCharaData& animal = Pro::Instance().bCharaDatas[next];
    const bool isLocked = !isReleased(next);
    // A locked animal appears as a black silhouette.
    DX_Img->setColor(isLocked ? Color::black() : Color::white());
    DX_New->setShown(!isLocked);
    DX_Next->setShown(isLocked);
    NokoriCntObj->setShown(isLocked);
    // An animal that asks for 30 kinds, with 25 owned, shows 5. The number is hidden once the
    // animal is released.
    NokoriCntObj_Text->setText(std::to_string(animal.relFishNum - sm.GetHaveCharaCnt()));
    DX_Title->setText(isLocked ? fmt::format("Get {} animal types for new stock!", animal.relFishNum)
                               : animal.nameTranslated + " added!");
}

void GachaPop::SetUnlockCnt() {
    std::size_t left = themesLeft().size();
    // Animals that are not released yet count too: 3 themes and 2 animals without stock give 5.
    for (int animal = 1; animal <= Pro::BFISH_NUM; ++animal)
        if (StatusManager::Instance().getBCharStock(animal) == 0)
            ++left;
    UnlockCountText->setText(std::to_string(left));
}

void GachaPop::OnDetailButton() {
    detailPop->ShowWindow();
}

// ---- A play

void GachaPop::startDxPlay() {
    StatusManager& sm = StatusManager::Instance();
    if (PlayButton_DX_UnSelImg->isShown() || ssRoot_DX->isPlaying() || sm.chicket() < 1)
        return;
    // The draw comes before the ticket is taken, so a draw without a prize costs nothing.
    const std::optional<DxPrize> prize = drawDxPrize(themesLeft());
    if (!prize)
        return;

    // The prize, the ticket and the play count are all entered before the one save, and before the
    // animation starts. The rest of the play only shows what has been decided.
    isNewAnimeFlg = playDX(*prize);
    sm.setChicket(sm.chicket() - 1);
    sm.SetDxGachaPlayCnt(saturatingAdd(sm.DxGachaPlayCnt(), 1));
    sm._save("dx gacha");

    isPlaying = true;
    DX_Hontai->hide();
    DX_Hontai_Anime->show();
    ssRoot_DX_New->node().setShown(isNewAnimeFlg);
    ssRoot_DX_Def->node().setShown(!isNewAnimeFlg);
    (isNewAnimeFlg ? ssRoot_DX_New : ssRoot_DX_Def)->play();
    ssRoot_DX->play();

    // If that was the last ticket, the play button gives way to the one for getting tickets.
    offerPlayOrTickets();
    showTicketCount();
    dismissExplanation(*DX_ExpImg);
    SoundManager::Instance().SetBGMClip(duckedMusic);
}

bool GachaPop::playDX(const DxPrize& prize) {
    if (prize.kind == DxPrize::Kind::Theme) {
        bookTheme(prize.id);
        return false;
    }
    StatusManager& sm = StatusManager::Instance();
    const int stock = sm.getBCharStock(prize.id);
    // The stock before booking tells a new animal from a duplicate. A stock of 4 goes to 5 and the
    // usual capsule is used.
    if (stock == 0) {
        bookNewAnimal(prize.id);
        return true;
    }
    putInCapsule(*ssRoot_DX_Def, "DXfish_");
    gachaGetPop->SetBInfo(prize.id);
    sm.setBCharStock(prize.id, saturatingAdd(stock, 1));
    return false;
}

void GachaPop::bookTheme(int position) {
    StatusManager& sm = StatusManager::Instance();
    const ThemeData& theme = Pro::Instance().themeDatas[position];
    const bool isBig = isForMainTank(position);
    // The themeNo is read as a different enum for each kind of tank, so the type of tank has to
    // pick the setter.
    if (isBig)
        sm.SetBigTankThemesAvail(static_cast<THEME_TYPE>(theme.themeNo), 1);
    else
        sm.SetTankThemesAvail(static_cast<TANK_THEME>(theme.themeNo), 1);
    logDebug("availThemeList{},{},{}", Pro::Instance().themeDatas.size(),
             std::ranges::find(themesLeft(), position) - themesLeft().begin(), themesLeft().size());
    // This comes after the log line, which looks up the theme's place in the list.
    std::erase(themesLeft(), position);
    gachaGetPop->SetAInfo(theme.themeNo, theme.themeName, isBig);
    putInCapsule(*ssRoot_DX_Def, "gatya_水槽模様替え");
}

void GachaPop::bookNewAnimal(int animal) {
    StatusManager& sm = StatusManager::Instance();
    const BCharaData& record = Pro::Instance().bCharaDatas[animal];
    sm.setBCharStock(animal, 1);
    sm.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::BIG_FISH_COUNT);
    sm.AddTestLog(record.nameTranslated + "初ゲット");
    // The reveal, the closing of the panel and the share pop all find the animal through this
    // number.
    shareIdx = animal;
    isFirstGet = true;

    const CollectionData& page = Pro::Instance().collectionData.getBCharalData(animal);
    // The panel is filled at the press and stays hidden until revealNewAnimal shows it.
    NewPop_NameText->setText(record.nameTranslated);
    NewPop_SubNameText->setText(page.engName);
    NewPop_DetailsText->setText(page.description);
    NewPop_AbiText->setText(fmt::format("{}%", record.bonusPer));
}

void GachaPop::stepDxPlay() {
    if (ssRoot_DX->isPlaying())
        return;
    // Both branches must act once although this runs on every frame. For a new animal the shown
    // panel is the sign that it has been revealed, and for other prizes isDispGachaGetPop stays
    // set until the prize pop's closing is handled.
    if (isNewAnimeFlg) {
        if (!ssRoot_DX_New->isPlaying() && !NewPop->isShown())
            revealNewAnimal();
    } else if (!std::exchange(isDispGachaGetPop, true)) {
        gachaGetPop->ShowWindow();
        restMachines();
    }
}

void GachaPop::CloseGachaGetPopProc() {
    isPlaying = false;
    isDispGachaGetPop = false;
    SoundManager::Instance().SetBGMClip(1.0f);
}

// ---- A new animal

// Meanwhile the main tank gets ready behind the window, so that its curtain can open on the animal.
void GachaPop::revealNewAnimal() {
    // The curtain is shut before the tank behind it is changed.
    curtainAnime->SetClosed();
    bigTankManager->SetNewPosition();
    showCtrl->SetAvail();

    // The stage covers the whole screen, and gives way to the tank rather than to the machines.
    PopItems->hide();
    DX_Hontai_Anime_New2->present(shareIdx);
    NewPop->show();
    // Or it could be tapped before it can be seen.
    ShareButton->hide();
    Sequence(*this)
        .callAt(3.5f, [this] { ShareButton->show(); })
        .at(3.5f, fade(NewPop_PopItems, 3.0f, 0.4f).from(0.0f).linear());
}

void GachaPop::OnNewPop_CloseButton() {
    if (!isPlaying || NewPop_PopItems->alpha() != 1.0f)
        return;
    // CloseWindow refuses while this is set, so it must be cleared first. It also makes a second
    // tap do nothing.
    isPlaying = false;
    ssRoot_DX->rewind();
    ssRoot_DX_New->rewind();
    ssRoot_DX_New2->stop();
    DX_Hontai_Anime_New2->node().hide();
    NewPop->hide();

    // The new animal takes its place before the curtain starts to open.
    bigTankManager->SetMainFish(shareIdx);
    curtainAnime->StartOpenAnime();
    // The first animal leads to the tutorial, any other to ShowInterNow.
    if (shareIdx == 1)
        tutorialPop->ShowWindow();
    else
        SceneController::Instance().ShowInterNow("Gacha");

    // This is not OnCloseButton, which would clear isFirstGet and open the curtain again. Here the
    // flag is still set when the window closes.
    CloseWindow();
    SoundManager::Instance().SetBGMClip(1.0f);
    SetUnlockCnt();
}

void GachaPop::OnShareButton() {
    // No new animal has been won yet, so there is nothing to share.
    if (shareIdx == 0)
        return;
    sharePop->SetBFish(Pro::Instance().GetBFishName(shareIdx), shareIdx);
    sharePop->ShowWindow();
}

void GachaPop::OnNewPop_ShareButton() {
    logDebug("OnNewPop_ShareButton");
}

void GachaPop::SharePopCloseListener() {
    ssRoot_DX_New2->node().show();
}

} // namespace kelp
