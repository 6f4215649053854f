/*
 * Assembles the title scene: the controller, the animated background, the logo, the controls and
 * the pops that can open over them. The controller comes first because the later steps store their
 * handles in it. The controls have to be there before the share pop is linked to them, and the
 * loading cover is set up last.
 */
#include "presentation/layout/title_scene_layout.h"

#include "ads/consent_dialog.h"
#include "frame/layout/scene_basics.h"
#include "frame/my_loading.h"
#include "presentation/follow_pop.h"
#include "presentation/share_pops.h"
#include "presentation/title_animation.h"
#include "presentation/title_scene.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

Node& addLink(Node& parent, std::string name, std::string caption, Vec2 at) {
    // The area to tap is much larger than the small text. At x = -100 and 100 the two links reach
    // to 5 from the middle, so they don't overlap.
    Node& link = ui::touchArea(parent, std::move(name), at, {190, 56});
    ui::label(link, "Label", std::move(caption), {}, link.size(), ui::Font(20, palette::sky));
    return link;
}

void addControls(Node& canvas, TitleScene& title) {
    Node& controls = canvas.addChild("LowerUI");
    title.LowerUI = controls;

    // Built without a caption, since its label is larger than usual and is added by hand.
    title.StartButton = ui::button(controls, "StartButton", "", {0, -436}, {320, 104});
    ui::label(*title.StartButton, "Label", "Start", {0, ui::buttonFaceY}, {280, 70}, ui::Font(48));
    ui::keepPulsing(*title.StartButton, 1.04f, 1.8f);

    const auto sideButton = [&](const char* name, const char* icon, const char* caption, float x) -> Node& {
        Node& button = ui::iconButton(controls, name, icon, "", {x, -438}, {96, 96});
        // Looks up the child named "Icon" that the helper makes, and raises it to free the space
        // for the caption below.
        button.at("Icon").setY(16);
        ui::label(button, "Label", caption, {0, -21}, {80, 26}, ui::Font(18));
        return button;
    };
    title.LineButton = sideButton("LineButton", "icon_heart", "Follow", -244);
    title.ShareButton = sideButton("ShareButton", "icon_share", "Share", 244);

    title.TermsButton = addLink(controls, "TermsLink", "Terms of Use", {-100, -526});
    ui::picture(controls, "Dot", "ui_circle", {-3, -526}, 0.08f).setColor(palette::sky);
    title.PrivacyButton = addLink(controls, "PrivacyLink", "Privacy Policy", {100, -526});
}

} // namespace

void buildTitleScene(Node& scene) {
    const SceneBasics basics(scene);
    auto& title = basics.addController<TitleScene>("TitleScene");

    TitleAnimationManager::build(scene);
    ui::keepBobbing(ui::picture(basics.UILayer, "Logo", "logo", {0, 372}).node(), {0, 8}, 4.75f);
    addControls(basics.UILayer, title);

    title.linePop = LinePop::build(basics.popLayer);
    title.sharePop = SharePop::build(basics.popLayer);
    // Relies on addControls having stored LowerUI, or the share pop would be given an empty
    // handle.
    title.sharePop->LowerUI = title.LowerUI;
    title.consentDialog = ConsentDialog::build(basics.popLayer);

    MyLoading& loading = MyLoading::build(basics.popLayer);
    title.loadingCoverImage = loading.node().add<LoadingCoverImage>();
    // The cover sits on the loading screen's own node and still needs this handle to reach its
    // component.
    title.loadingCoverImage->loading = loading;
}

} // namespace kelp
