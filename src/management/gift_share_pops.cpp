/*
 * Composes the share pictures for a new souvenir and a new accessory, each scaled to fit its
 * scene, with a phrase that gives the item's name its article.
 */
#include "management/gift_share_pops.h"

#include "frame/util.h"
#include "ui/widgets.h"

namespace kelp {

void OmiyageSharePop::SetItem(const std::string& itemName, const Sprite& fishSp) {
    setPhrase(fmt::format("I produced {}!", MyUtil::withArticle(itemName)));
    const float zoom = ui::zoomToFit(fishSp, {220.0f, 150.0f}, 4.0f);
    // It stands on the picture's middle line.
    const int rise = fishSp.toPicture(zoom).height() / 2;
    // A sprite 120 high after zooming is raised by 60, which puts its lower edge at 0.
    CreateShareImage(Sprite::named("share_souvenir"), {{fishSp, 3, rise, zoom}});
}

void AcceSharePop::SetItem(const std::string& itemName, const Sprite& itemSp) {
    setPhrase(fmt::format("Ordered {}!", MyUtil::withArticle(itemName)));
    CreateShareImage(Sprite::named("share_accessory"), {{itemSp, -6, 30, ui::zoomToFit(itemSp, {220.0f, 210.0f}, 2.0f)},
                                                        {Sprite::named("share_accessory_parcel"), -6, -76}});
}

} // namespace kelp
