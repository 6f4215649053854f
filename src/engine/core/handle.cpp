/*
 * Keeps the count behind each life flag and raises the error for following an empty handle.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace kelp::detail {

LifeRef::~LifeRef() {
    // The flag outlives its object while a handle remains, so its address is not reused and stays
    // a sound identity.
    if (life_ && --life_->references == 0)
        delete life_;
}

LifeRef LifeRef::begin() {
    LifeRef reference;
    reference.life_ = new Life;
    return reference;
}

void throwEmptyHandle() {
    throw std::logic_error("followed a link that was never set or whose target is destroyed");
}

} // namespace kelp::detail
