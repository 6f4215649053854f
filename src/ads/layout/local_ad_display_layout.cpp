/*
 * Builds the nodes that draw the local network's ads: a canvas with the banner and the rectangle,
 * and a second one, on the video layer, for the clip. All three start hidden, and LocalAdDisplay
 * shows each when the network has something for it. The root is kept across scenes, and a running
 * clip with it.
 */
#include "ads/local_ad_display.h"

#include "engine/animation/animation_player.h"
#include "engine/render/camera.h"
#include "engine/render/masks.h"
#include "frame/main_engine.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

using ui::Font;

Node& addCanvas(Node& parent, std::string name, SortingLayer layer) {
    Node& canvas = parent.addChild(std::move(name), {}, {MainEngine::stageWidth, MainEngine::stageHeight});
    canvas.add<Canvas>(layer);
    return canvas;
}

Node& addBanner(Node& parent) {
    Node& banner = ui::panel(parent, "Banner", "house_banner", {}, {320, 50}).node();
    ui::picture(banner, "Logo", "logo", {-98, -1}, 0.19f);
    ui::label(banner, "Slogan", "A little wonder\nin every tank", {30, -1}, {140, 44}, Font(16, palette::sky));
    ui::picture(banner, "Fish", "loading_fish", {124, 1}, 0.28f);
    return banner;
}

Node& addRectangle(Node& parent) {
    Node& box = parent.addChild("Rectangle", {}, {300, 250});
    // The sea is centred at y 156, above the box's upper edge at 125, so without the clip it would
    // stick out of the ad.
    box.add<Clip>();
    ui::picture(box, "Sea", "completion_sea", {0, 156}, 0.42f);
    ui::picture(box, "Logo", "logo", {0, 76}, 0.36f);
    ui::picture(box, "Turtle", "オサガメa", {-28, -4}, 0.45f);
    ui::picture(box, "Baby", "オサガメ子a", {68, 0}, 0.45f);
    ui::label(box, "Slogan", "235 animals to meet", {0, -102}, {280, 30}, Font(21));
    return box;
}

} // namespace

VideoClip& VideoClip::build(Node& parent) {
    Node& root = addCanvas(parent, "VideoClip", layer::Video);
    // Hidden before the component is added, because VideoClip::onEnable() uses Animal, NameText
    // and FactText, which are set further down.
    root.hide();
    auto& clip = root.add<VideoClip>();
    ui::cover(root, "Cover", palette::navy);
    ui::picture(root, "Sea", "completion_sea");
    for (int i = 0; i < 14; ++i) {
        // Spreads the bubbles over x -350 to 349 in a fixed pattern: i = 1 gives -117, i = 2 gives
        // 116, i = 3 gives 349 and i = 4 wraps round to -118.
        const Vec2 at{static_cast<float>(i * 233 % 700 - 350), 0};
        // The scales run through 0.6, 0.85, 1.1 and 1.35. VideoClip::present() multiplies a
        // bubble's speed by its scale, so the larger ones rise faster.
        clip.Bubbles.emplace_back(
            ui::picture(root, "Bubble", "ui_bubble", at, 0.6f + 0.25f * static_cast<float>(i % 4)).node());
    }
    // The lane holds the height of 110, which leaves present() free to set the animal's own
    // position around zero.
    clip.Animal = root.addChild("Lane", {0, 110}).addChild("Animal").add<AnimationPlayer>("iruka:swim");

    Node& card = ui::panel(root, "Card", "ui_window", {0, -360}, {580, 230}).node();
    clip.NameText = ui::titlePill(card, "", {0, 115}, 380);
    clip.FactText = ui::label(card, "FactText", "", {0, -14}, {520, 160}, Font(29).wrapped());

    Node& top = root.addChild("Top", {0, 504});
    top.setAnchor({0.5f, 1.0f});
    Node& counter = ui::plate(top, "Counter", {-40, 0}, {520, 60}, palette::deepBlue).node();
    clip.CountText = ui::label(counter, "CountText", "", {-160, 0}, {160, 40}, Font(24, palette::white).left());
    clip.Progress = ui::gauge(counter, "Progress", {82, 0}, {316, 24}, palette::yellow);
    clip.CloseVideoButton = ui::pictureButton(top, "CloseVideoButton", "ui_close", {272, 0});
    return clip;
}

LocalAdDisplay& LocalAdDisplay::build(Node& parent) {
    Node& kept = parent.instantiate("LocalAds", [](Node& root) {
        auto& display = root.add<LocalAdDisplay>();
        Node& stills = addCanvas(root, "Stills", layer::Banner);
        display.Banner = addBanner(stills);
        display.Rectangle = addRectangle(stills);
        display.Banner->hide();
        display.Rectangle->hide();
        display.clip = VideoClip::build(root);
    });
    kept.keepAcrossScenes();
    return kept.get<LocalAdDisplay>();
}

} // namespace kelp
