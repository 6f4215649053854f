#pragma once

#include "ui/share_pop_base.h"

#include <array>

namespace kelp {

// Shares a show's grade.
class ShowSharePop : public SharePopBase {
public:
    // By grade, best first.
    static constexpr std::array<std::string_view, 4> ResultSprites{"show_grade_excellent", "show_grade_great",
                                                                   "show_grade_nice", "show_grade_good"};

    void SetResult(int result);
};

} // namespace kelp
