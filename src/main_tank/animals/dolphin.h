#pragma once

#include "main_tank/animals/main_animal.h"

namespace kelp {

// The dolphin. It crosses the tank in an arc, comes back to the middle, rears up and bobs there, and darts away.
class Iruka : public MainAnimal {
public:
    void SetNewPos() override;

protected:
    void assemble() override;
    void onDestroy() override;
    void changeForm() override;
    void setNextMove() override;

private:
    enum class Pose { Swimming, Rearing };

    void strike(Pose pose);
    void appendGreeting(float topY);
    float farRight() const;

    Pose curAnimeType = Pose::Swimming;
};

} // namespace kelp
