/*
 * Assembles the floor scene in one pass, with stage1 as the shared board: builders' results are
 * kept in its fields, and later steps read them from there. The floor, the main tank, the small
 * tanks and the visitors come first, then the HUD, then the windows, whose builders dereference
 * what those stages stored. Some links run both ways and are closed only once the later object
 * exists. The order of calls is therefore a rule: a step moved ahead of one it depends on reads a
 * field that is not set yet.
 */
#include "floor/layout/floor_scene_layout.h"

#include "ads/rectangle_pop.h"
#include "floor/bus_pop.h"
#include "floor/coin_flight.h"
#include "floor/collector_pop.h"
#include "floor/collector_tutorial_pop.h"
#include "floor/floor_object_manager.h"
#include "floor/heart_coin_hint_pop.h"
#include "floor/heart_coins.h"
#include "floor/hud.h"
#include "floor/idle_pop.h"
#include "floor/present_box.h"
#include "floor/stage1.h"
#include "floor/tank_container.h"
#include "floor/tank_pops.h"
#include "floor/visitor_container.h"
#include "frame/debug_build.h"
#include "frame/layout/scene_basics.h"
#include "frame/scroll.h"
#include "main_tank/big_tank.h"
#include "main_tank/crowd.h"
#include "main_tank/locked_hint_pop.h"
#include "main_tank/redecoration_pop.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/show_controller.h"
#include "main_tank/show/stop_pop.h"
#include "management/accessory_book.h"
#include "management/accessory_chooser.h"
#include "management/accessory_pops.h"
#include "management/achievements.h"
#include "management/capsules/capsule_window.h"
#include "management/capsules/share_pop.h"
#include "management/capsules/tutorials.h"
#include "management/collection_book.h"
#include "management/gift_share_pops.h"
#include "management/login_bonus.h"
#include "management/main_tank_tab.h"
#include "management/management_window.h"
#include "management/souvenir_pops.h"
#include "management/souvenir_rack.h"
#include "management/tank_pop.h"
#include "presentation/balancing_overlay.h"
#include "presentation/completion_pop.h"
#include "presentation/opening_pop.h"
#include "presentation/review_pop.h"
#include "presentation/settings_pop.h"
#include "presentation/share_pops.h"
#include "presentation/tank_tutorial_pop.h"
#include "presentation/unit_tutorial_pop.h"
#include "ui/pop_layout.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

// ---- The floor

void addSmallTanks(Node& content, stage1& st1) {
    TankContainer& tanks = TankContainer::build(content);
    // These links copy what stage1 holds now, so stageController and LowerFloor must be set before
    // this runs.
    tanks.st1 = st1;
    tanks.stageController = st1.stageController;
    tanks.foM = st1.LowerFloor;
    st1.tc = tanks;
}

// Needs st1.tc from addSmallTanks. Both areas are children of the scrolled content and move with
// the tanks.
void addVisitors(Node& content, stage1& st1) {
    st1.HitoArea = content.addChild("HitoArea");
    st1.SmoneyArea = content.addChild("SmoneyArea");
    st1.SmoneyArea->setSorting(layer::Coins);

    auto& coins = st1.SmoneyArea->add<SmoneyManager>();
    coins.st1Obj = st1;
    coins.MovableArea = content;
    auto& visitors = st1.HitoArea->add<HitoContainer>();
    visitors.tankArea = st1.tc;
    // Floor, tanks and visitors share one coin manager. CleanPop later takes the same one through
    // st1.smoneyM.
    st1.smoneyM = st1.tc->smoneyMng = visitors.smoneyMng = coins;
}

// ---- The windows

// A window lies over those before it. Sharing opens from nearly all of them, and tutorials point into them.
struct PopGroups {
    Node& layer;
    // Only the layer is passed in; the default initialisers then run in the order of declaration.
    // Making a PopGroups thus adds the nodes, and moving a member changes which windows cover
    // which. A second one made from the same layer would add the groups again.
    Node& tanks = layer.addChild("TankPops");
    Node& management = layer.addChild("ManagementPops");
    Node& accessories = layer.addChild("AccessoryPops");
    Node& mainTank = layer.addChild("MainTankPops");
    Node& collections = layer.addChild("CollectionPops");
    Node& capsules = layer.addChild("CapsulePops");
    Node& settings = layer.addChild("SettingPops");
    Node& rewards = layer.addChild("RewardPops");
    Node& tutorials = layer.addChild("TutorialPops");
    Node& sharing = layer.addChild("SharePops");
};

void addTankPops(const PopGroups& pops, stage1& st1) {
    st1.tankManagePop = TankManagePop::build(pops.tanks, *st1.tc);
    st1.tankUnreleasedPop = TankUnreleasedPop::build(pops.tanks);
}

// Reads st1.btm and the hall's entrance. The ugMng stored here is needed by the main tank, show,
// accessory and capsule steps.
void addManagement(const PopGroups& pops, stage1& st1) {
    st1.ugMng = UpGradeWindowMng::build(pops.management, st1);
    st1.ugMng->bigTankManager = st1.btm;
    st1.tankRUPop = TankRUPop::build(pops.management);

    st1.omiyageRelPop = OmiyageRelPop::build(pops.management);
    // The rack is built in the hall's entrance and scrolls with the floor, while the window that
    // refers to it stays in the pop layer.
    st1.omiyageRelPop->miyageMng = MiyageRackManager::build(*st1.LowerFloor->Entrance);
    st1.omiyageRelPop->getPop->sharePop = ui::addSharePop<OmiyageSharePop>(pops.sharing, "OmiyageSharePop");
}

// Returns the redecoration window because addShow and addAccessories still have to fill in its
// curtainAnime and accePop.
BTChangePop& addMainTankPops(const PopGroups& pops, stage1& st1) {
    BTChangePop& redecoration = BTChangePop::build(pops.mainTank, *st1.btm);
    redecoration.ugMng = st1.ugMng->node();
    st1.ugMng->bgTab->changePop = redecoration;

    st1.btm->unrelPop = BTUnrelPop::build(pops.mainTank);
    st1.btm->unrelPop->stage1Obj = st1;
    return redecoration;
}

void addShow(const PopGroups& pops, stage1& st1, BTChangePop& redecoration) {
    ShowController& show = ShowController::build(st1, pops.mainTank);
    show.bHitoContainer = BHitoContainer::build(*st1.btm);
    // One curtain serves the show, the redecoration window and the management window.
    // addAccessories copies it from the redecoration window, so it must be set before that step.
    redecoration.curtainAnime = st1.ugMng->curtainAnime = show.curtainAnime;
    st1.ugMng->showItem = show.showItem;
    st1.ugMng->showStopPop = ShowStopPop::build(pops.mainTank, *st1.ugMng);
}

void addAccessories(const PopGroups& pops, stage1& st1, BTChangePop& redecoration) {
    AccePop& book = AccePop::build(pops.accessories);
    book.ugwMng = st1.ugMng;
    book.bTChangePop = redecoration;
    book.acceSelectPop = redecoration.acceSelectPop;
    book.curtainAnime = redecoration.curtainAnime;
    book.getPop->sharePop = ui::addSharePop<AcceSharePop>(pops.sharing, "AcceSharePop");
    // Closes the circle opened by book.bTChangePop: the redecoration window and its chooser now
    // lead back to the book.
    redecoration.accePop = redecoration.acceSelectPop->accePop = st1.accePop = book;
}

void addRecords(const PopGroups& pops, stage1& st1) {
    st1.collectionPop = CollectionPop::build(pops.collections, pops.sharing);
    st1.achievementPop = st1.uiMng->achievementPop = AchievementPop::build(pops.collections);
    // The badge belongs to the HUD button, so the HUD must be built before the windows.
    st1.achievementPop->AchButton_AMark = st1.uiMng->AchButton_Amark;
}

void addCapsules(const PopGroups& pops, stage1& st1) {
    st1.ugMng->gachaPop = st1.gachaPop = GachaPop::build(pops.capsules, st1);
    st1.gachaPop->sharePop = GachaSharePop::build(pops.sharing);
}

void addRewards(const PopGroups& pops, stage1& st1) {
    st1.cleanPop = CleanPop::build(pops.rewards, *st1.smoneyM);
    st1.btm->presentPop = PresentPop::build(pops.rewards);
    // The box stands inside the main tank, not among the windows. Its builder takes the pop, which
    // is why the pop is made first.
    st1.btm->presentBox = PresentBox::build(*st1.btm->Inside, *st1.btm->presentPop);

    st1.busPop = BusPop::build(pops.rewards);
    st1.busPop->st1Obj = st1;
    // Added to the same group after BusPop, so the coins fly over that window. HouchiPop builds a
    // flight of its own.
    st1.busPop->CoinAnime = CoinGetAnime::build(pops.rewards, st1);

    st1.logBoPop = LogBoPop::build(pops.rewards);
    st1.houchiPop = HouchiPop::build(pops.rewards, st1);
}

void addTutorials(const PopGroups& pops, stage1& st1) {
    // Takes the HUD's capsule button and the capsule window, so both must exist by now.
    st1.gTPop = GachaTutorialPop::build(pops.tutorials, *st1.GachaButton, *st1.gachaPop);
    // st1.showItem must be set by this point, since its ShowSign is dereferenced here.
    st1.gachaTutorial2Pop = GachaTutorial2Pop::build(pops.tutorials, *st1.btm, *st1.showItem->ShowSign);
    st1.gachaPop->tutorialPop = st1.gachaTutorial2Pop;
    st1.acceTutorialPop = AcceTutorialPop::build(pops.tutorials);
    st1.unitTutorialPop = UnitTutorialPop::build(pops.tutorials);
    st1.sMoneyHintPop = SMoneyHintPop::build(pops.tutorials);
    st1.cleanTutPop = CleanTutorialPop::build(pops.tutorials, *st1.CleanButton);

    st1.openingPop = OpeningPop::build(pops.tutorials, st1);
    // addVisitors keeps only the area in stage1, so the container is fetched from that node. The
    // subscription needs the finished OpeningPop as its receiver and cannot move above the line
    // that builds it.
    st1.HitoArea->get<HitoContainer>().TutWatched.subscribe(st1.openingPop.get(), &OpeningPop::FirstHitoWatched);
    st1.tutorialPop = TutorialPop::build(pops.tutorials, st1);
    st1.reviewPop = ReviewPop::build(pops.tutorials);
    st1.compPop = CompPop::build(pops.tutorials);
}

void addPhoto(const PopGroups& pops, stage1& st1) {
    st1.sharePop = SharePop::build(pops.sharing);
    st1.sharePop->UpperUI = st1.UpperUI;
    st1.sharePop->LowerUI = st1.LowerUI;
    st1.sharePop->tc = st1.tc;
    st1.sharePop->showItem = st1.showItem;
}

// Each step links to windows of the steps before it.
void addWindows(Node& popLayer, stage1& st1) {
    const PopGroups pops{popLayer};
    addTankPops(pops, st1);
    addManagement(pops, st1);
    BTChangePop& redecoration = addMainTankPops(pops, st1);
    addShow(pops, st1, redecoration);
    addAccessories(pops, st1, redecoration);
    addRecords(pops, st1);
    addCapsules(pops, st1);
    addRewards(pops, st1);
    addTutorials(pops, st1);
    // Built after the tutorials because it takes unitTutorialPop, yet it lies beneath them: depth
    // follows the PopGroups member, not the order of these calls.
    st1.settingPop = SettingPop::build(pops.settings, *st1.unitTutorialPop);
    RectanglePop::build(pops.settings);
    addPhoto(pops, st1);
}

} // namespace

void buildFloorScene(Node& scene) {
    const SceneBasics basics(scene);
    auto& controller = basics.addController<StageController>("StageController");
    auto& st1 = basics.camera.node().add<stage1>();
    controller.Stage = st1.node();
    // Must come before addSmallTanks, which hands this link on to the tanks.
    st1.stageController = controller;

    st1.LowerFloor = FloorObjectManager::build(scene);
    st1.btm = BigTankManager::build(*st1.LowerFloor);
    addSmallTanks(*st1.LowerFloor->MovableItems, st1);
    addVisitors(*st1.LowerFloor->MovableItems, st1);

    // The result can be dropped because the builder stores itself in st1.uiMng, along with
    // UpperUI, LowerUI and the buttons that the windows need.
    BaseUIManager::build(basics.UILayer, st1);
    if (isDebugBuild)
        TestUI::build(*st1.LowerUI, st1);
    st1.TouchCover = ui::touchArea(basics.UILayer, "TouchCover");

    addWindows(basics.popLayer, st1);
    // Added after the windows to the same layer, so once shown it covers them too.
    st1.BlackBG = ui::cover(basics.popLayer, "BlackBG", Color::black());
    st1.BlackBG->hide();
}

} // namespace kelp
