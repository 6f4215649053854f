#pragma once

#include "engine/scene/component.h"

namespace kelp {

// Notes the day of the install and the latest day of play in the preferences, then removes itself. Nothing is sent, so
// a record is complete as soon as it begins.
class MyDB : public Component {
public:
    void install();
    // The two ways to give up a record.
    void _error();
    void _abortLoading();

protected:
    void onStep() override;

private:
    void onSend();
    bool isRecordDue() const;
    void _complete();
    void toDestruct();

    // A record is under way, and has been for so many seconds.
    bool install_chu = false;
    float idleTime = 0.0f;
};

} // namespace kelp
