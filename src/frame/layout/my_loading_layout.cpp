/*
 * Builds the loading picture from one recipe in two forms. buildCover fills a new node with the
 * pictures and the caption and leaves handles to the fish and the bubbles in the MyLoading that it
 * adds. build returns that component as it is, while buildOverlay first gives the node a canvas.
 */
#include "frame/my_loading.h"

#include "engine/render/camera.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

MyLoading& buildCover(Node& root) {
    auto& loading = root.add<MyLoading>();
    // The water fades to the plain colour at its edges, so no window shows where the picture ends.
    ui::cover(root, "Cover", palette::navy);
    ui::picture(root, "Water", "loading_water", {0, 40});
    ui::picture(root, "Porthole", "loading_porthole", {0, 60});
    loading.Swimmer = ui::picture(root, "Swimmer", "loading_fish", {26, 42}).node();
    loading.Bubble1 = ui::picture(root, "Bubble1", "loading_bubble", {-52, 60}, 0.45f).node();
    loading.Bubble2 = ui::picture(root, "Bubble2", "loading_bubble", {-66, 90}, 0.7f).node();
    loading.Bubble3 = ui::picture(root, "Bubble3", "loading_bubble", {-46, 130}).node();
    // The bubbles start hidden, so none is seen until something shows it through these handles.
    for (const auto& bubble : {loading.Bubble1, loading.Bubble2, loading.Bubble3})
        bubble->hide();

    ui::Font font(34, palette::cream);
    font.style.letterSpacing = 3.0f;
    ui::label(root, "Caption", "Loading", {0, -140}, {400, 50}, font);
    return loading;
}

} // namespace

MyLoading& MyLoading::build(Node& parent) {
    return parent.instantiate("LoadingCover", buildCover).get<MyLoading>();
}

MyLoading& MyLoading::buildOverlay(Node& parent) {
    Node& overlay = parent.instantiate("Loading", buildCover);
    // build adds no canvas; only this form gets its own, on the Loading layer.
    overlay.add<Canvas>(layer::Loading);
    return overlay.get<MyLoading>();
}

} // namespace kelp
