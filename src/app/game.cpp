/*
 * Ties each scene and template name to the function that builds it, then starts the game by asking
 * for a scene by name. The names are the only link between a request and its builder, so both
 * sides must spell them alike.
 */
#include "app/game.h"

#include "ads/fortune_game.h"
#include "ads/local_ad_display.h"
#include "ads/video_screens.h"
#include "ads/web_pages.h"
#include "data/save/sqlite_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "fishing/layout/fishing_scene_layout.h"
#include "floor/layout/floor_scene_layout.h"
#include "frame/layout/scene_basics.h"
#include "frame/main_engine.h"
#include "frame/pre_title_scene.h"
#include "frame/scene_controller.h"
#include "presentation/layout/title_scene_layout.h"

namespace kelp {

namespace {

void buildFirstScene(Node& scene) {
    // A named object, so it lives until the function returns; an unnamed one would be gone before
    // the next line.
    const SceneBasics basics(scene);
    SQLiteManager::build(scene);
    scene.addChild("PreTitleScene").add<PreTitleScene>();
}

} // namespace

void installGame(Engine& engine) {
    SceneTree& tree = engine.tree();
    tree.addScene("PreTitle", buildFirstScene);
    // The title is opened under the first name at launch, and under the second afterwards.
    tree.addScene("TitleScene", buildTitleScene);
    tree.addScene(MainEngine::TITLE_SCENE_NAME, buildTitleScene);
    tree.addScene("Stage1", buildFloorScene);
    tree.addScene("Fishing", buildFishingScene);
    tree.addScene(SceneController::INTERSTITIAL_SCENE, InterAdScene::buildScene);

    tree.addTemplate("PreInter", PreInter::buildTemplate);
    tree.addTemplate("VideoLoading", VideoLoading::buildTemplate);
    tree.addTemplate("InterAdMC", InterAdMC::buildTemplate);
    tree.addTemplate("JishaWall", JishaWall::buildTemplate);
    tree.addTemplate("JishaZengamen", JishaZengamen::buildTemplate);

    // Runs ahead of the ad display and the first scene.
    Initializer::RuntimeInitializeApplication();
    // Hangs from the tree's root and not from a scene.
    LocalAdDisplay::build(tree.root());
    // Comes last, when every name above is registered.
    tree.loadScene("PreTitle");
}

} // namespace kelp
