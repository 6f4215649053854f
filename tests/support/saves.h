#pragma once

#include "make_save/prepared_saves.h"

#include <functional>

namespace kelp {

// When prepared saves were made, unless a test says otherwise. A game that starts at this moment has no idle time to
// pay and no new day.
inline constexpr LocalTime preparedSaveTime =
    std::chrono::local_days{std::chrono::year{2030} / 1 / 1} + std::chrono::hours{12};

// Writes a prepared save into the data folder; make a TemporaryHome first, and start the game afterwards.
//
//     writeSave(SaveKind::Middle, [](MyData& save) { save.rodCnt = 0; });
inline void writeSave(SaveKind kind, const std::function<void(MyData&)>& adjust = {},
                      LocalTime savedAt = preparedSaveTime) {
    MyData save = preparedSave(kind, savedAt);
    if (adjust)
        adjust(save);
    storeSave(save);
}

} // namespace kelp
