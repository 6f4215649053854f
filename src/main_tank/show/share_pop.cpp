/*
 * Builds the share text and picture from one grade index. All three tables must keep the same
 * order, best first, and at() throws for an index outside 0 to 3.
 */
#include "main_tank/show/share_pop.h"

#include "main_tank/show/result_pop.h"

#include <fmt/core.h>

namespace kelp {

void ShowSharePop::SetResult(int result) {
    static constexpr std::array<std::string_view, 4> resultTexts2{"Excellent", "Great", "Nice", "Good"};
    const auto grade = static_cast<std::size_t>(result);
    setPhrase(fmt::format("Show result: {}! {}", resultTexts2.at(grade), ShowResultPop::resultTexts.at(grade)),
              "#Kelpwick");
    CreateShareImage(Sprite::named("show_stage"), {{Sprite::named(ResultSprites.at(grade)), 0, -18}});
}

} // namespace kelp
