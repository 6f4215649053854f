#pragma once

#include "data/save_record.h"
#include "platform/clock.h"

// Saves from later in the game, for tests and for looking at screens. None of them has a pop waiting.
namespace kelp {

enum class SaveKind {
    // A new game whose consent and opening story are behind it. The later tutorials are still to come.
    PastOpening,
    // Eight stages fished out, with their tanks, some main-tank animals, souvenirs and finds. Every tutorial is done,
    // and there is something left to buy in every window.
    Middle,
    // Everything owned, and every animal and rank at its highest level.
    Complete,
};

// The record of such a game, saved at `now`.
MyData preparedSave(SaveKind kind, LocalTime now);

// Writes the record into the data folder's save, over what is there.
void storeSave(const MyData& save);

} // namespace kelp
