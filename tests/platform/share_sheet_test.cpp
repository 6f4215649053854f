/*
 * Shares texts through ShareSheet and reads back both the clipboard and the sheet's own record of
 * the last share. The two differ on purpose: the clipboard has line feeds, the record keeps the
 * text as it was given.
 */
#include "platform/share_sheet.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace kelp {
namespace {

// The clipboard of SDL's offscreen display is SDL's own, so what a paste would get can be read back.
class ShareSheetTest : public testing::Test {
protected:
    ShareSheetTest() {
        // The hint has to come before the video subsystem starts, as SDL picks its driver then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    ~ShareSheetTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    static std::string clipboard() {
        char* text = SDL_GetClipboardText();
        std::string copy = text;
        // SDL hands over the text's memory, so it is freed once copied.
        SDL_free(text);
        return copy;
    }

    ShareSheet sheet;
};

TEST_F(ShareSheetTest, TheClipboardBreaksLinesWithLineFeedsAndTheTextStaysAsBuilt) {
    struct Case {
        std::string text, link, pasted;
    };
    for (const auto& [text, link, pasted] : {
             Case{"Kelpwick\rApp Link: https://a.example \r\rI caught a Blue Tang!\r#kelpwick", "",
                  "Kelpwick\nApp Link: https://a.example \n\nI caught a Blue Tang!\n#kelpwick"},
             Case{"One\r\nTwo\n\rThree\r", "https://b.example", "One\nTwo\n\nThree\n https://b.example"},
         }) {
        ASSERT_TRUE(sheet.share({text, link, "myImage.png"}));
        EXPECT_EQ(clipboard(), pasted);
        EXPECT_EQ(sheet.last()->text, text);
    }
}

} // namespace
} // namespace kelp
