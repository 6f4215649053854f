#pragma once

#include <string>
#include <vector>

namespace kelp {

// Starts the ad network, and puts the medium rectangle at an exact point of the screen.
struct MyMaxSdkAndroid {
    static void InitializeSdk(const std::vector<std::string>& adUnitIds = {});
    static void CustomCreateMRec(const std::string& adUnitIdentifier);
    // In screen pixels, with y counted from the top.
    static void CustomUpdateMRecPosition(const std::string& adUnitIdentifier, float width, int centerX, int centerY);
    static void ShowMRec(const std::string& adUnitIdentifier);
    static void HideMRec(const std::string& adUnitIdentifier);
};

struct ProvisioningDetector {
    static bool checkProvisioningIsProduction();
};

} // namespace kelp
