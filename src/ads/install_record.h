#pragma once

#include "engine/scene/component.h"

namespace kelp {

// Notes the day of the install and the latest day of play in the preferences, then removes itself. Nothing is sent, so
// a record is complete as soon as it begins.
class MyDB : public Component {
public:
    void install();

private:
    bool isRecordDue() const;
    void _complete();
};

} // namespace kelp
