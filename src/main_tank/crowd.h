#pragma once

#include "floor/visitor_container.h"

namespace kelp {

class BigTankManager;

// The visitors of the main tank. Up to five stroll in from the sides and out again; for a show all 27 come. Its node
// has the tank's origin.
class BHitoContainer : public HitoContainer {
public:
    static BHitoContainer& build(BigTankManager& tank);

    Handle<BigTankManager> btm;

    // They come and stay until SetShowFinished().
    void StartSeeShow();
    void SetShowFinished();

protected:
    void onStep() override;
    Task Init() override;
    void CreateNextRoute(HitoManager& visitor) override;

private:
    void CreateSeeShowRoot(std::size_t index);
    void walkIn(HitoManager& visitor, const DispPosition& spot, float wait, bool isFast);
    void sendHome(std::size_t index);

    bool isShowNow = false;
    // By visitor: seconds until a hidden one comes back.
    std::vector<float> waitTimeList;
};

} // namespace kelp
