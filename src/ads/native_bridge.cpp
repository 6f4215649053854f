/*
 * Passes calls on to the ad network, fixing the format to the medium rectangle where one is
 * needed, and keeps no state of its own.
 */
#include "ads/native_bridge.h"

#include "engine/core/log.h"
#include "platform/ad_network.h"

#include <fmt/format.h>

namespace kelp {

// The ids travel as one string: "a" and "b" become "a,b".
void MyMaxSdkAndroid::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    adNetwork().initialize(fmt::to_string(fmt::join(adUnitIds, ",")));
}

void MyMaxSdkAndroid::CustomCreateMRec(const std::string& adUnitIdentifier) {
    logDebug("[MyMaxSdkAndroid]: CustomCreateMRec()");
    adNetwork().create(AdFormat::Rectangle, adUnitIdentifier);
}

void MyMaxSdkAndroid::CustomUpdateMRecPosition(const std::string& adUnitIdentifier, float width, int centerX,
                                               int centerY) {
    logDebug("[MyMaxSdkAndroid]: CustomUpdateMRecPosition() @ width: {}, centerX: {}, centerY: {}", width, centerX,
             centerY);
    adNetwork().placeRectangle(adUnitIdentifier, width, centerX, centerY);
}

// Leaves the position alone, so the caller places the rectangle with CustomUpdateMRecPosition()
// first.
void MyMaxSdkAndroid::ShowMRec(const std::string& adUnitIdentifier) {
    adNetwork().setShown(AdFormat::Rectangle, adUnitIdentifier, true);
}

void MyMaxSdkAndroid::HideMRec(const std::string& adUnitIdentifier) {
    adNetwork().setShown(AdFormat::Rectangle, adUnitIdentifier, false);
}

// Examines nothing: the answer is false on each call.
bool ProvisioningDetector::checkProvisioningIsProduction() {
    logDebug("ProvisioningDetector.checkProvisioningIsProduction()");
    return false;
}

} // namespace kelp
