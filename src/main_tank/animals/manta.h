#pragma once

#include "main_tank/animals/main_animal.h"

namespace kelp {

// The manta ray. It glides across the tank, or looms out of the distance, flies a loop and fades away again.
class Manta : public MainAnimal {
public:
    void SetNewPos() override;

protected:
    void assemble() override;
    void changeForm() override;
    void setNextMove() override;

private:
    enum class Flight { Glide, Loop };

    void chooseFlight();
    void glideTo(Vec2 target);
    void flyLoop();
    void showFrame(int frame);
    float glideDepth() const;

    Flight curAnimeType = Flight::Glide;
    // Its place in the wing beat of a glide.
    std::size_t type1CurFrame = 0;
};

} // namespace kelp
