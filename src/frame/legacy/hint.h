#pragma once

#include "engine/scene/component.h"
#include "frame/legacy/csv_reader.h"

namespace kelp::legacy {

// A stage's three hints, from the asset "hint.csv", and which of them the player has opened.
class Hint : public Component {
public:
    TextRows res;
    std::vector<std::string> hintlist;
    int hint1flg = 0;
    int hint2flg = 0;
    int hint3flg = 0;

    // Reads the three flags.
    void HintCheck(const std::string& stagename);
    // `hintNo` is "hint1", "hint2" or "hint3".
    static void SaveHintFlg(const std::string& stagename, std::string_view hintNo);
    // Fills `hintlist`. The table needs at least one more row after a stage's three.
    void HintGet(const std::string& stagename);
};

} // namespace kelp::legacy
