/*
 * Runs the frame of the escape game on a small stage made of nodes, so that its script, items,
 * rooms, menus and scene changes can be watched together. The build functions wire one controller
 * and its parts to a nine-row script, two item slots and two rooms; open() registers that stage
 * under the scene names and waits until the wanted one has arrived. Tests then call the parts as
 * the game would, or tap, let time pass and read the text, the nodes and the Diary's notes. Names
 * are load-bearing: script blocks, items and doors are all found by the names of their nodes.
 */
#include "ads/ad_manager.h"
#include "engine/input/box_trigger.h"
#include "engine/input/button.h"
#include "frame/fade_manager.h"
#include "frame/layout/scene_basics.h"
#include "frame/legacy/menus.h"
#include "frame/legacy/opening.h"
#include "frame/legacy/scenes.h"
#include "frame/legacy/stage_items.h"
#include "frame/legacy/stage_jumps.h"
#include "frame/legacy/stage_rooms.h"
#include "frame/legacy/stage_script.h"
#include "frame/legacy/typewriter.h"
#include "frame/scene_controller.h"
#include "frame/stage_controller.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "ui/widgets.h"

namespace kelp::legacy {
namespace {

// Writes down what the machinery tells the stage.
class Diary : public Component, public IStage, public StageListener {
public:
    void StageSetup() override {}
    void readPos(int row) override { notes += fmt::format("{} ", row); }
    void ObjectEvent(Node& obj) override { notes += obj.name() + " "; }
    void ObjectDestoryEvent(Node&) override { notes += "destroyed "; }
    void ItemuseEvent(Node&) override { notes += "used "; }
    void RoomMoveEvent(Node& background) override { notes += background.name() + " "; }

    std::string notes;
};

// A full row has ten columns, of which these tests fill three: the command in column 0, the text
// in 6 and the colour in 7.
std::vector<std::string> row(std::string command, std::string text = "", std::string color = "") {
    return {command, "", "", "", "", "", text, color, "", ""};
}

void buildScript(Node& scene, StageScript& script) {
    script.typewriter = ui::label(scene, "Line", "", {0, -300}, {600, 100}, ui::Font(26)).node().add<Typewriter>();
    script.EmptyObj = scene.addChild("Catcher", {0, -300}, {600, 100});
    // The child's place is relative to the catcher at (0, -300), which puts its box around (200,
    // 0). That is where the first test taps.
    script.EmptyObj->addChild("empty", {200, 300}).add<BoxTrigger>(Rect::centered({}, {100, 100}));
    script.Onlockobj = scene.addChild("Banner", {-565, 300});
    ui::label(*script.Onlockobj, "Text", "", {}, {300, 50}, ui::Font(26));
    // The notes give rows by their index here: Desk is 0, "It opens." is 5, its end 6 and Key 7,
    // so inserting a row changes the expected notes. The one-column row and "waitless" check that
    // odd rows are passed over without stopping the block.
    script.res = {
        row("Desk", "A desk.", "ff0000"),
        row("wait3"),
        row("unlock+Drawer"),
        {"short"},
        row("waitless"),
        row("", "It opens."),
        row("終了"),
        row("Key", "A key."),
        row("Stage Clear", "Unspoken"),
    };
}

void buildItems(Node& scene, StageItems& items) {
    items.itemFocusOffSprite = Sprite::named("ui_button_cream");
    items.itemFocusOnSprite = Sprite::named("ui_button_yellow");
    items.ItemBoxs = {ui::picture(scene, "Item1", "").node(), ui::picture(scene, "Item2", "").node()};
    items.ItemupWindow = scene.addChild("ItemupWindow");
    items.ItemupWindow->addChild("View");
    items.ItemupWindow->hide();
    // Items wait far off to the side under their name plus a fixed ending. Picking one up moves
    // that very node into a slot, so the number of children left tells how many were taken.
    Node& holder = scene.addChild("ItemHidden", {5000, 0});
    for (const char* item : {"Key", "マッチ", "マッチ2"})
        holder.addChild(item + std::string("_アイテムアップ"));
}

void buildRooms(Node& scene, StageController& controller) {
    for (const int number : {1, 2}) {
        // Room 1 stands at 0 and room 2 at 2000, each with a background at the same place.
        // Changing rooms exchanges these places.
        const Vec2 place{2000.0f * (number - 1), 0};
        controller.Rooms.emplace_back(scene.addChild(fmt::format("Room_0{}", number), place));
        scene.addChild(fmt::format("Bg0{}", number), place);
    }
    // "2" and "9" are doors named after the room they lead to, and there is no room 9.
    for (const char* thing : {"Desk", "Key", "2", "9"})
        controller.Rooms[0]->addChild(thing).add<BoxTrigger>().setEnabled(false);
    controller.DumyWall = ui::touchArea(scene, "DumyWall");
    auto& rooms = controller.part<StageRooms>();
    rooms.roomText = ui::label(scene, "RoomName", "", {0, 500}, {300, 50}, ui::Font(26));
    rooms.TargetObject = scene.addChild("UI_top_frame");
    for (const char* name : {"Hint", "Menu"})
        ui::button(*rooms.TargetObject, name, name, {0, 400});
}

StageController& buildStage(Node& scene) {
    auto& controller = SceneBasics(scene).addController<StageController>("Controller");
    // The fields can be filled after the components are added, since a scene's components wake
    // only once its template is complete.
    controller.Stage = scene.addChild("Stage").add<Diary>().node();
    buildScript(scene, controller.part<StageScript>());
    buildItems(scene, controller.part<StageItems>());
    buildRooms(scene, controller);
    return controller;
}

class EscapeGame : public GameTest {
protected:
    // Starts the real frame, with an escape-game stage behind every other name.
    void open(const std::string& name, const Template& build = buildStage) {
        launch([&](Engine& game) {
            installGame(game);
            for (const char* each : {"TitleScene", "Title", "Stage1", "Stage2", "Stage4", "Fishing"})
                game.tree().addScene(each, buildStage);
            game.tree().addScene(name, build);
        });
        // The game begins at its title, so that arrival and its fade have to be over before the
        // wanted scene is asked for.
        arriveAt("TitleScene");
        SceneController::Instance().toScene(name);
        arriveAt(name);
    }
    void arriveAt(const std::string& name) {
        ASSERT_TRUE(waitForScene(name));
        ASSERT_TRUE(waitUntil([] { return !FadeManager::Instance().isFading; }));
    }

    static Node& thing(std::string_view path) { return *Handle<Node>(findInScene(path)); }
    // Takes the notes and empties them, so each check sees only what came since the last one.
    std::string notes() const { return std::exchange(the<Diary>().notes, ""); }
    const Text& line() const { return the<Typewriter>().node().get<Text>(); }
};

TEST_F(EscapeGame, ABlockIsTypedLineByLineWithItsPauseAndBanner) {
    open("Stage1");
    auto& script = the<StageScript>();
    script.ObjectEvent(thing("Desk"));
    // Seven frames type two characters. The first tap completes the line, and it takes another to
    // go on.
    step(7);
    EXPECT_EQ(line().plainText(), "A ");
    tap({200, 0});
    EXPECT_EQ(line().plainText(), "A desk.");

    tap({200, 0});
    // "wait3" holds the block for three seconds: after 2.5 the tap catcher is still hidden, and
    // after 4.5 the next line has been typed.
    wait(2.5);
    EXPECT_FALSE(script.EmptyObj->isShown());
    // Only the spoken row is told to the stage; the pause and the unlocking leave no note.
    EXPECT_EQ(notes(), "Desk 0 ");
    wait(2);
    // This row names no colour of its own and keeps the red of the row before it.
    EXPECT_EQ(line().text(), "<size=26><color=#ff0000>It opens.</color></size>");
    EXPECT_EQ(script.Onlockobj->x(), -90);
    EXPECT_TRUE(shows("Drawer"));

    // The things in the room can't be touched while a block runs; its end switches them on again.
    EXPECT_FALSE(thing("Desk").get<BoxTrigger>().isEnabled());
    tap({200, 0});
    EXPECT_EQ(notes(), "5 6 ");
    EXPECT_TRUE(thing("Desk").get<BoxTrigger>().isEnabled());
    wait(6);
    EXPECT_EQ(script.Onlockobj->x(), -565);
}

TEST_F(EscapeGame, AnItemIsPickedUpFocusedAndUsedOnce) {
    open("Stage1");
    auto& items = the<StageItems>();
    const Handle<Node> onFloor = thing("Key");
    items.ItemGet2(*onFloor);
    wait(1);
    tap({0, -300});
    EXPECT_TRUE(onFloor) << "the closing row takes a tap of its own";
    EXPECT_EQ(line().plainText(), "A key.");
    tap({0, -300});
    EXPECT_FALSE(onFloor);
    // The pick-up is told first, then the row, and the thing on the floor goes only when the block
    // closes. The closing row, 8, is neither typed nor told.
    EXPECT_EQ(notes(), "Key 7 destroyed ");

    items.ItemGet5("マッチ");
    wait(0.2);
    items.ItemGet4("マッチ2");
    items.ItemGet4("Nothing");
    EXPECT_EQ(thing("ItemHidden").childCount(), 1) << "the slots were full";

    Node& key = thing("Item1/Key_アイテムアップ");
    // The same call steps through a cycle: focus, use, let go, focus again. Only the second of the
    // four tells the stage, and the slot's picture follows the focus each time.
    for (const auto& [isFocused, note] :
         {std::pair{true, ""}, {true, "used Key_アイテムアップ "}, {false, ""}, {true, ""}}) {
        items.ItemUse(key);
        EXPECT_EQ(notes(), note);
        EXPECT_EQ(bool(items.ItemFocusObj), isFocused);
        EXPECT_EQ(thing("Item1").get<Image>().sprite() == items.itemFocusOnSprite, isFocused);
    }
    // The key is passed here too, yet the note names the other item: the method picks the slot,
    // not its argument. As before, the first call focuses and the second uses.
    items.ItemUse2(key);
    items.ItemUse2(key);
    EXPECT_EQ(notes(), "used マッチ2_アイテムアップ ");
    items.ItemUse(key);
    EXPECT_EQ(notes(), "") << "the other slot took the focus away";
}

TEST_F(EscapeGame, RoomsChangePlacesBehindAWall) {
    open("Stage1");
    const Node& wall = *the<StageController>().DumyWall;
    // A door to a missing room must not raise the wall, for nothing would follow to take it down.
    the<StageRooms>().roomChangeEvent(thing("9"));
    EXPECT_FALSE(wall.isShown());

    the<StageRooms>().roomChangeEvent(thing("2"));
    // At 0.75 s the rooms have changed places while the wall still blocks touches; half a second
    // later it is gone and the buttons work again.
    wait(0.75);
    EXPECT_TRUE(wall.isShown());
    for (const auto& [name, x] : {std::pair{"Room_01", 2000}, {"Bg01", 2000}, {"Room_02", 0}, {"Bg02", 0}})
        EXPECT_EQ(thing(name).x(), x) << name;
    EXPECT_TRUE(shows("玄関"));
    wait(0.5);
    EXPECT_FALSE(wall.isShown());
    EXPECT_TRUE(thing("UI_top_frame/Menu").get<Button>().isInteractable);
    EXPECT_EQ(notes(), "Bg02 ");
}

TEST_F(EscapeGame, TheJointWindowLeadsToTheNextStage) {
    open("Stage1");
    Node& layer = *the<StageController>().popLayer;
    auto& joint = the<StageController>().part<StageJoint>();
    joint.BlackBg = layer.addChild("BlackBg");
    joint.JointWindow = layer.addChild("JointWindow");
    joint.ad600_joint = joint.JointWindow->addChild("Ad", {}, {300, 250});
    Node& next = ui::button(*joint.JointWindow, "Next", "Next", {0, -300});
    next.hide();
    joint.JointPart = {next};
    // The window brings up the rectangular ad and takes away the footer. The button stays hidden
    // at first and has appeared after 2.6 s.
    joint.showJointWindow();
    joint.showJointparts();
    EXPECT_TRUE(AdManager::Instance().IsShownRectan());
    EXPECT_FALSE(AdManager::Instance().IsShownFooter());
    wait(2.6);
    EXPECT_TRUE(next.isShown());

    auto& jumps = the<StageController>().part<StageJumps>();
    // The next stage is the number plus one, so 3 leads to Stage4. The button goes dead at once,
    // before the change is through, so a second tap can't ask again.
    jumps.StageNum = 3;
    jumps.ShowNextStage(next);
    EXPECT_FALSE(next.get<Button>().isInteractable);
    arriveAt("Stage4");
    the<StageScript>().ObjectEvent(thing("Desk"));
    EXPECT_EQ(notes(), "") << "only the first stage listens";
}

TEST_F(EscapeGame, TheOpeningLiftsItsCurtainAndEndsInTheFirstStage) {
    open("Opening", [](Node& scene) {
        auto& story = scene.addChild("Story").add<Opening>();
        story.stagegontroller = buildStage(scene);
        story.Image = ui::cover(scene, "Curtain", palette::navy);
        // Called "Key" so that the script finds the block of that name: its line is typed, and the
        // node is destroyed as a picked-up thing would be.
        story.novel2 = scene.addChild("Key");
        story.empty = story.stagegontroller->part<StageScript>().EmptyObj;
    });
    auto& story = the<Opening>();
    story.readPos(4);
    story.ContentsWindowClose();
    // Leaves up to four seconds for the curtain to fade and the line to be typed; by then the
    // curtain is all but transparent.
    EXPECT_TRUE(waitForText("A key.", 4));
    EXPECT_LT(story.Image->get<Image>().alpha(), 0.03);
    EXPECT_FALSE(story.novel2);

    story.OpeningEndEvent();
    EXPECT_TRUE(waitForScene("Stage1", 5));
    preferences::load();
    EXPECT_EQ(preferences::getInt("opening"), 1);
}

TEST_F(EscapeGame, OnlyReachedStagesCanBeChosen) {
    open("StageSelect", [](Node& scene) {
        // Set inside the template, so that the progress is in place before the selection screen
        // wakes and reads it.
        preferences::setInt("stage1Clear", 1);
        auto& select = SceneBasics(scene).addController<stageselect>("Select");
        for (int entry = 0; entry < 10; ++entry)
            select.StageBtn.emplace_back(ui::button(scene, "Stage", "", {0, 450.0f - 90 * entry}));
    });
    std::string usable;
    for (const Handle<Node>& button : the<stageselect>().StageBtn)
        usable += button->get<Button>().isInteractable ? 'o' : '-';
    // One letter a button, in order: with stage 1 cleared, the first two entries open and the
    // third stays shut. The ninth is open as well, without any progress set for it.
    EXPECT_EQ(usable, "oo------o-");
    the<stageselect>().stage2Go();
    arriveAt("Stage2");
}

TEST_F(EscapeGame, TheResultAndTheCreditsTakeTurns) {
    open("Result", [](Node& scene) {
        auto& screen = SceneBasics(scene).addController<result>("Result");
        screen.ResultContainer = ui::label(scene, "Review", "Review", {}, {}, ui::Font(26)).node();
        screen.CreditContainer = ui::label(scene, "Credits", "Credits", {}, {}, ui::Font(26)).node();
    });
    the<result>().creditOpen();
    EXPECT_TRUE(shows("Credits") && !shows("Review"));
    the<result>().creditClose();
    EXPECT_TRUE(shows("Review") && !shows("Credits"));
    the<result>().home();
    arriveAt("Title");
}

TEST_F(EscapeGame, TheMenuRestoresTheTextWindowOnlyIfItWasOpen) {
    open("Stage1");
    // Added to a stage that is already running, so its links are filled by hand before the first
    // call.
    Menu& menu = thing("Stage").add<Menu>();
    for (Handle<Node>* link :
         {&menu.MenuWindow, &menu.ItemBox, &menu.RoomNameBg, &menu.ContentsWindow, &menu.UI_top_frame})
        *link = menu.node().addChild("Part");
    // The window has to come back as it was, so both states are tried: a menu that simply reopened
    // it would pass the first round and fail the second.
    for (const bool wasOpen : {true, false}) {
        menu.ContentsWindow->setShown(wasOpen);
        menu.MenuShow();
        EXPECT_FALSE(menu.ContentsWindow->isShown() || menu.ItemBox->isShown());
        menu.MenuClose();
        EXPECT_EQ(menu.ContentsWindow->isShown(), wasOpen);
    }
}

TEST_F(EscapeGame, TheMenuPopIgnoresTapsWhileItFades) {
    open("Stage1");
    MenuPop& pop = thing("Stage").add<MenuPop>();
    pop.stageController = the<StageController>();
    pop.Pop = pop.stageController->popLayer->addChild("Pop");
    pop.FishingButton = ui::button(*pop.Pop, "FishingButton", "Fishing", {});
    pop.CloseButton = ui::closeButton(*pop.Pop, {200, 200});
    pop.ShowWindow();
    step();
    // Lands on the fishing button one frame after opening and has to be ignored. The proof comes
    // after the window has closed, when no scene change is under way.
    tap({});
    wait(0.5);
    EXPECT_NEAR(pop._Factor, 3.0f, 0.01f);
    tapOn("CloseButton");
    wait(0.6);
    EXPECT_FALSE(pop.Pop->isShown());
    EXPECT_FALSE(SceneController::Instance().IsSceneChanging());

    pop.ShowWindow();
    // With the fade over, the same tap at the same place now leads to the new scene.
    wait(0.6);
    tap({});
    arriveAt("Fishing");
}

} // namespace
} // namespace kelp::legacy
