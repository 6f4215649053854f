#pragma once

#include "engine/render/image.h"

namespace kelp {

// Shows a picture from its left edge up to a fraction of its width.
class GuageController : public Component {
public:
    // `per` is kept within 0 to 1.
    void SetGuage(float per) {
        GuageImage->material = Material::Gauge;
        GuageImage->fill = clamp01(per);
    }

    Handle<Image> GuageImage;
};

} // namespace kelp
