/*
 * Crops pictures to the stage's proportion and passes a picture with a text to the platform's
 * share sheet. Share() only starts the coroutine _Share(), which writes the PNG into the data
 * folder, waits a frame, opens the sheet and then shows a notice with the path.
 */
#include "data/pro.h"

#include "engine/core/log.h"
#include "frame/main_engine.h"
#include "frame/notice.h"
#include "platform/folders.h"
#include "platform/share_sheet.h"

#include <algorithm>

namespace kelp {

namespace {

bool writePng(const Picture& picture, const std::filesystem::path& path) {
    if (picture.isEmpty())
        return false;
    const auto bytes = picture.toPng();
    return replaceFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace

// A picture that has the proportion already is passed on as it is.
Picture Pro::GetClippedTexture(Picture texture) {
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    // Too tall a picture loses rows equally at top and bottom. With a stage twice as high as wide,
    // 100 by 300 keeps 200 rows, starting at row 50.
    if (height / width > MainEngine::stageAspect) {
        const int kept = static_cast<int>(width * MainEngine::stageHeight / MainEngine::stageWidth);
        if (kept == texture.height())
            return texture;
        return texture.cropped(0, (texture.height() - kept) / 2, texture.width(), kept);
    }
    // Rounding down could give 0 columns for a very low picture, so at least one is kept.
    const int kept = std::max(static_cast<int>(height * MainEngine::stageWidth / MainEngine::stageHeight), 1);
    if (kept == texture.width())
        return texture;
    return texture.cropped((texture.width() - kept) / 2, 0, kept, texture.height());
}

void Pro::Share(std::string shareStr, Picture tex, std::string fileName) {
    start(_Share(std::move(shareStr), std::move(tex), std::move(fileName)));
}

// The parameters are taken by value so that they outlive the caller across the co_await.
Task Pro::_Share(std::string shareStr, Picture tex, std::string fileName) {
    const std::filesystem::path imagePath = dataFolder() / fileName;
    if (!writePng(tex, imagePath)) {
        logError("The picture could not be written to {}, so nothing is shared", imagePath.string());
        co_return;
    }
    co_await nextFrame();
    const bool isCopied = shareSheet().share({std::move(shareStr), "", imagePath});
    Notice::Instance().show(isCopied ? "Text copied. Your picture is in" : "Your picture is in", imagePath.string());
}

} // namespace kelp
