/*
 * Builds two screens around videos: the break announced on a television, and the wait while a
 * video is fetched, which can be cancelled. Each template adds its component first and then fills
 * the handles to the nodes that it works with.
 */
#include "ads/video_screens.h"

#include "engine/render/camera.h"
#include "ui/widgets.h"

namespace kelp {

void PreInter::buildTemplate(Node& root) {
    auto& screen = root.add<PreInter>();
    root.add<Canvas>(layer::Video, -1);
    ui::cover(root, "Cover", palette::navy);
    ui::picture(root, "Glow", "loading_water", {0, -60});
    Node& television = ui::picture(root, "Television", "pre_inter_television", {0, -90}).node();
    // The three pictures lie on top of one another, and TVLines keeps them in the order a, b, c.
    for (const char* frame : {"pre_inter_lines_a", "pre_inter_lines_b", "pre_inter_lines_c"})
        screen.TVLines.emplace_back(ui::picture(television, "TVLine", frame).node());
    screen.TextImage =
        ui::label(root, "TextImage", "A short break!", {}, {560, 80}, ui::Font::outlined(54, palette::yellow)).node();
}

void VideoLoading::buildTemplate(Node& root) {
    auto& screen = root.add<VideoLoading>();
    ui::cover(root, "Cover", palette::navy.withAlpha(0.85f));
    ui::panel(root, "Window", "ui_window", {}, {440, 420});
    screen.nowLoading = ui::picture(root, "nowLoading", "video_loading_mark", {0, 88}).node();
    // The icon is a sibling of the mark and not its child, so turning nowLoading leaves it still.
    ui::picture(root, "Icon", "icon_video", {0, 88}, 1.4f);
    ui::label(root, "Message", "Fetching a video...", {0, -36}, {380, 44}, ui::Font(28));
    screen.CancelButton = ui::button(root, "CancelButton", "Cancel", {0, -130}, {210, 74}, ui::ButtonColor::Cream);
}

} // namespace kelp
