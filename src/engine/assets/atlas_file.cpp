/*
 * Writes and reads atlas files: a fixed header, a compressed index, then the separately compressed
 * pixels of each level. Sprites are compressed when a PackedSprite is made, and writeAtlas() then
 * only lays out the finished frames and notes their offsets. Opening an atlas reads and checks the
 * whole index, while pixels are read and unpacked when a level is asked for. Writer and reader
 * share put() and take(), so a change in the order or type of the fields must be made on both
 * sides.
 */
#include "engine/assets/atlas_file.h"

#include "engine/core/error.h"

#include <fmt/format.h>
#include <zstd.h>
#include <zstd_errors.h>

#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

namespace kelp {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

// Sixteen bytes without padding, written as they lie in memory. The default signature also serves
// as the one that readIndex() expects.
struct Header {
    std::array<char, 8> signature = {'K', 'W', 'A', 'T', 'L', 'A', 'S', '1'};
    std::uint32_t packedIndexSize = 0, indexSize = 0;
};

// They bound what a damaged file can make the reader allocate: 16 MiB for an index, and 8192 x
// 8192 x 4 bytes, or 256 MiB, for one level.
constexpr std::uint32_t largestIndex = 16 << 20, longestSide = 8192;

std::string compress(const void* data, std::size_t size) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context)
        throw std::bad_alloc();
    // The checksum lets decompress() notice changed bytes that would still unpack to the right
    // size.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    const auto buffer = std::make_unique_for_overwrite<char[]>(ZSTD_compressBound(size));
    const std::size_t written = ZSTD_compress2(context.get(), buffer.get(), ZSTD_compressBound(size), data, size);
    if (ZSTD_isError(written))
        throw std::runtime_error(ZSTD_getErrorName(written));
    return {buffer.get(), written};
}

// False if the bytes are damaged. A decoder that cannot have its memory is no damage.
bool decompress(const std::string& packed, void* out, std::size_t size) {
    const std::size_t written = ZSTD_decompress(out, size, packed.data(), packed.size());
    if (ZSTD_getErrorCode(written) == ZSTD_error_memory_allocation)
        throw std::bad_alloc();
    // Error codes are values near the top of size_t, so they fail this test, as does a frame that
    // unpacks to fewer bytes.
    return written == size;
}

template <class... Values>
void put(std::string& out, const Values&... values) {
    (out.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

template <class... Values>
bool take(std::string_view& in, Values&... values) {
    // The sizes are summed first, so the values are either all taken or `in` is left as it was.
    if (in.size() < (sizeof values + ...))
        return false;
    (in.remove_prefix(in.copy(reinterpret_cast<char*>(&values), sizeof values)), ...);
    return true;
}

} // namespace

// `detail` must be a power of two. A detail of 4 gives three levels: from 100 x 50 pixels, level 2
// has 100 x 50, level 1 has 50 x 25 and level 0 has 25 x 13. Offsets and sizes stay zero until
// writeAtlas() writes its own.
PackedSprite::PackedSprite(AtlasEntry described, Bitmap pixels, int detail) : entry(std::move(described)) {
    levels.resize(std::bit_width(unsigned(detail)));
    entry.levels.resize(levels.size());
    for (std::size_t level = levels.size(); level-- > 0;) {
        levels[level] = compress(pixels.bytes.data(), pixels.bytes.size());
        entry.levels[level] = {.width = std::uint32_t(pixels.width), .height = std::uint32_t(pixels.height)};
        if (level > 0)
            pixels = pixels.halved();
    }
}

void writeAtlas(const std::filesystem::path& path, std::span<const PackedSprite> sprites) {
    std::string index, pixels;
    for (const auto& [entry, levels] : sprites) {
        // A record is 40 bytes of numbers, the name, then 16 bytes for each level. A four-letter
        // name with three levels takes 40 + 4 + 48 = 92 bytes.
        put(index, std::uint32_t(entry.name.size()), std::uint32_t(levels.size()), entry.width, entry.height,
            entry.originX, entry.originY, entry.slice);
        index += entry.name;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // The offset is the length of the pixels so far, so it must be taken before the level
            // is appended.
            put(index, AtlasEntry::Level{entry.levels[i].width, entry.levels[i].height, std::uint32_t(pixels.size()),
                                         std::uint32_t(levels[i].size())});
            pixels += levels[i];
        }
    }
    const std::string packedIndex = compress(index.data(), index.size());
    std::string header;
    put(header, Header{.packedIndexSize = std::uint32_t(packedIndex.size()), .indexSize = std::uint32_t(index.size())});

    // A game that is running keeps reading the file that it opened.
    const std::filesystem::path draft = path.string() + ".new";
    OutputFile out(draft);
    out << header << packedIndex << pixels;
    // Closing writes out what is still buffered, which can fail too, so the stream is tested
    // afterwards. The old atlas is replaced only once the draft is complete.
    out.close();
    if (!out)
        throw FatalError(fmt::format("The atlas {} cannot be written.", path.string()));
    std::filesystem::rename(draft, path);
}

AtlasFile::AtlasFile(std::filesystem::path path) : path_(std::move(path)), file_(path_) {
    std::error_code error;
    fileSize_ = std::filesystem::file_size(path_, error);
    if (!file_ || error)
        throw FatalError(fmt::format("The atlas {} is missing or cannot be read.", path_.string()));
    readIndex();
}

void AtlasFile::readIndex() {
    Header header;
    std::memcpy(&header, readBytes(0, sizeof header).data(), sizeof header);
    // The size is checked before the buffer for the index is allocated.
    if (header.signature != Header().signature || header.indexSize > largestIndex)
        failDamaged();
    std::string bytes(header.indexSize, '\0');
    if (!decompress(readBytes(sizeof header, header.packedIndexSize), bytes.data(), bytes.size()))
        failDamaged();
    pixelsStart_ = sizeof header + header.packedIndexSize;

    for (std::string_view in = bytes; !in.empty();) {
        AtlasEntry& entry = index_.emplace_back();
        std::uint32_t nameSize = 0, levelCount = 0;
        // The comparison is written with a negation so that a width or height that is not a number
        // is refused too.
        if (!take(in, nameSize, levelCount, entry.width, entry.height, entry.originX, entry.originY, entry.slice) ||
            nameSize > in.size() || levelCount == 0 || !(entry.width > 0 && entry.height > 0))
            failDamaged();
        entry.name = in.substr(0, nameSize);
        in.remove_prefix(nameSize);
        while (levelCount-- > 0) {
            AtlasEntry::Level& level = entry.levels.emplace_back();
            // The sum is made in 64 bits, so large 32-bit offsets and sizes cannot wrap round and
            // pass.
            if (!take(in, level) || level.width == 0 || level.width > longestSide || level.height == 0 ||
                level.height > longestSide || pixelsStart_ + level.offset + level.size > fileSize_)
                failDamaged();
        }
    }
}

Bitmap AtlasFile::read(const AtlasEntry::Level& level) const {
    Bitmap bitmap(int(level.width), int(level.height));
    if (!decompress(readBytes(pixelsStart_ + level.offset, level.size), bitmap.bytes.data(), bitmap.bytes.size()))
        failDamaged();
    return bitmap;
}

// Moves the one stream that all reads share, although it is const, so calls must not overlap.
std::string AtlasFile::readBytes(std::uint64_t offset, std::uint64_t size) const {
    if (offset + size > fileSize_)
        failDamaged();
    std::string bytes(size, '\0');
    // An earlier failed read leaves its error flags set, and seeking would then fail as well.
    file_.clear();
    if (!file_.seekg(std::streamoff(offset)).read(bytes.data(), std::streamsize(size)))
        failDamaged();
    return bytes;
}

void AtlasFile::failDamaged() const {
    throw FatalError(fmt::format("The atlas {} is damaged.", path_.string()));
}

} // namespace kelp
