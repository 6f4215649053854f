/*
 * Paints sprites from a function and writes them as a small pack: an atlas and the manifest that
 * names it.
 */
#include "support/test_pack.h"

namespace kelp {

PackedSprite paintSprite(AtlasEntry entry, const std::function<Pixel(float x, float y)>& paint, int detail) {
    Picture picture(int(entry.width) * detail, int(entry.height) * detail);
    // Each pixel is painted at its centre, so at detail 2 the first lies at 0.25. The function
    // counts y downwards while the picture's rows run upwards, hence the flip.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, picture.height() - 1 - y) =
                paint((float(x) + 0.5f) / float(detail), (float(y) + 0.5f) / float(detail));
    return {std::move(entry), picture.toBitmap(), detail};
}

void writePack(const std::filesystem::path& assetFolder, const std::string& name,
               const std::vector<PackedSprite>& sprites) {
    const std::filesystem::path folder = assetFolder / "packs" / name;
    std::filesystem::create_directories(folder);
    writeAtlas(folder / "all.atlas", sprites);
    std::ofstream(folder / "manifest") << "kelpwick pack 1\nall.atlas\nend\n";
}

} // namespace kelp
