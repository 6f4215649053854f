#pragma once

#include "engine/audio/audio.h"
#include "platform/folders.h"
#include "platform/share_sheet.h"
#include "support/floor_test.h"

namespace kelp {

class PresentationTest : public FloorTest {
protected:
    // Taps, and lets whatever opens or closes finish.
    void use(std::string_view button) {
        tapWhenReady(button);
        wait(0.7);
    }

    static std::string music() { return audio().music().isPlaying() ? audio().music().clip().name() : ""; }

    // The last share had this phrase and tag, and wrote a picture of this size.
    static void expectShared(const std::string& phraseAndTag, int width, int height) {
        const auto& item = shareSheet().last();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text, "Kelpwick\rApp Link: https://kelpwick.example/store \r\r" + phraseAndTag);
        ASSERT_EQ(item->image, dataFolder() / "myImage.png");
        const std::string bytes = readFile(item->image);
        const auto picture = Picture::fromPng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), width);
        EXPECT_EQ(picture->height(), height);
    }
};

} // namespace kelp
