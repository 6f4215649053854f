#pragma once

#include "ui/share_pop_base.h"

namespace kelp {

// Shares a new souvenir on the shop's counter.
class OmiyageSharePop : public SharePopBase {
public:
    void SetItem(const std::string& itemName, const Sprite& fishSp);
};

// Shares a new accessory as it comes out of its parcel.
class AcceSharePop : public SharePopBase {
public:
    void SetItem(const std::string& itemName, const Sprite& itemSp);
};

} // namespace kelp
