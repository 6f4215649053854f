#pragma once

#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"
#include "ui/pop_window.h"

namespace kelp {

class Image;
class Text;

// Previews a picture and a phrase, and hands both to the share sheet. Each member of the family has a set-up method,
// which its opener calls before ShowWindow() and which calls setPhrase() and one of the two picture methods.
class SharePopBase : public PopWindow {
public:
    Handle<Node> ShareButton;
    // A member without a preview has neither.
    Handle<Text> ShareText;
    Handle<Image> ShareImage;
    // The preview shrinks to fit this.
    Vec2 previewBox;

    void OnShareButton();

protected:
    // A sprite centred on the background and then moved right and up, in pixels. A unit is `scale` pixels.
    struct Layer {
        Sprite sprite;
        int dx = 0;
        int dy = 0;
        float scale = 1.0f;
    };

    void setUp() override;

    void setPhrase(const std::string& phrase, std::string_view tag = "#kelpwick");
    void CreateShareImage(const Sprite& background, const std::vector<Layer>& layers);
    void setPicture(Picture picture);

private:
    std::string shareStr;
    Picture texture;
};

} // namespace kelp
