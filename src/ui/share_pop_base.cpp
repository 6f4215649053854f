/*
 * Builds the phrase and picture of a share window, shows them in whichever preview parts exist,
 * and keeps both until the button hands them to Pro::Share(). A press sends what the last
 * setPhrase() and setPicture() left.
 */
#include "ui/share_pop_base.h"

#include "data/pro.h"
#include "frame/launchers.h"
#include "frame/pictures.h"
#include "ui/widgets.h"

namespace kelp {

void SharePopBase::setUp() {
    bindButton(ShareButton, &SharePopBase::OnShareButton);
}

void SharePopBase::OnShareButton() {
    Pro::Instance().Share(shareStr, texture, "myImage.png");
}

void SharePopBase::setPhrase(const std::string& phrase, std::string_view tag) {
    if (ShareText)
        ShareText->setText(phrase);
    shareStr = fmt::format("{}\r{}\r{}", MyUtil::getShareText(), phrase, tag);
}

void SharePopBase::CreateShareImage(const Sprite& background, const std::vector<Layer>& layers) {
    std::vector<Picture> pictures{background.toPicture()};
    // The background's own corner comes first, so that corners and pictures match index for index.
    std::vector<PixelPoint> corners(1);
    const PixelPoint size{pictures.front().width(), pictures.front().height()};
    for (const Layer& layer : layers) {
        const Picture& picture = pictures.emplace_back(layer.sprite.toPicture(layer.scale));
        // A layer 200 wide on a background 600 wide, with dx 10, starts at 300 - 100 + 10 = 210.
        corners.push_back({size.x / 2 - picture.width() / 2 + layer.dx, size.y / 2 - picture.height() / 2 + layer.dy});
    }
    setPicture(MyUtil::CreateTextureBlend(size, pictures, corners));
}

void SharePopBase::setPicture(Picture picture) {
    texture = std::move(picture);
    if (ShareImage)
        ui::fitPicture(*ShareImage, Sprite::fromPicture(texture), previewBox);
}

} // namespace kelp
