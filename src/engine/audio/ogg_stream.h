#pragma once

#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace kelp {

// Decodes an Ogg Vorbis file held in memory, a little at a time, into the mixer's format.
class OggStream {
public:
    static constexpr int sampleRate = 44100;

    // Null if the bytes are not mono or stereo Ogg Vorbis at sampleRate.
    static std::unique_ptr<OggStream> open(std::shared_ptr<const std::string> bytes);
    // Whether every page is there and has its checksum. Opening looks only at the two ends, and reading skips damage.
    static bool isIntact(std::string_view bytes);
    ~OggStream();

    double seconds() const;
    // Fills `samples` with left and right in turn and gives how many it wrote: fewer than asked only at the end.
    std::size_t read(std::span<float> samples);
    void rewind();

private:
    explicit OggStream(std::shared_ptr<const std::string> bytes);

    std::shared_ptr<const std::string> bytes;
    std::unique_ptr<OggVorbis_File> file;
};

} // namespace kelp
