#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace kelp {

class Image;

// A picture of a small-tank animal that turns over its frames, for use in a window.
class FishImage : public Component {
public:
    Handle<Image> image;

    void SetType(int type);
    void SetStop() { isStopped = true; }

protected:
    void onStep() override;
    virtual void changeForm();

private:
    std::vector<Sprite> sprites;
    std::size_t curFrame = 0;
    int fishType = -1;
    int sizeType = 0;
    float deltaSum = 0.0f;
    bool isStopped = false;
};

} // namespace kelp
