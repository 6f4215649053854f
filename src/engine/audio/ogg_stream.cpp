/*
 * Decodes Ogg Vorbis from shared bytes through vorbisfile, and checks a file's pages separately
 * with libogg. open() hands out only streams of a format that read() can deliver. The stream keeps
 * the bytes alive because the decoder reads them in place.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <vorbis/vorbisfile.h>

namespace kelp {

// make_unique zeroes the decoder's state, which the destructor clears even if open() gives up
// early.
OggStream::OggStream(std::shared_ptr<const std::string> bytes)
    : bytes(std::move(bytes)), file(std::make_unique<OggVorbis_File>()) {}

OggStream::~OggStream() {
    ov_clear(file.get());
}

std::unique_ptr<OggStream> OggStream::open(std::shared_ptr<const std::string> bytes) {
    std::unique_ptr<OggStream> stream(new OggStream(std::move(bytes)));
    std::FILE* memory = fmemopen(const_cast<char*>(stream->bytes->data()), stream->bytes->size(), "r");
    // Lack of memory says nothing about the file, so it is thrown and not reported as null.
    if (!memory && errno == ENOMEM)
        throw std::bad_alloc();
    if (!memory)
        return nullptr;
    // On success the decoder owns the handle.
    if (ov_open(memory, stream->file.get(), nullptr, 0) != 0) {
        std::fclose(memory);
        return nullptr;
    }
    const vorbis_info& format = *ov_info(stream->file.get(), 0);
    // One logical stream only, so the rate and channels checked here hold to the end.
    const bool usable = ov_streams(stream->file.get()) == 1 && format.rate == sampleRate && format.channels <= 2;
    return usable && stream->seconds() > 0 ? std::move(stream) : nullptr;
}

bool OggStream::isIntact(std::string_view bytes) {
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> cleanUp(&pages, ogg_sync_clear);
    char* buffer = ogg_sync_buffer(&pages, std::ssize(bytes));
    if (!buffer)
        throw std::bad_alloc();
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&pages, std::ssize(bytes));

    ogg_page page;
    // Pages must count up from 0 until one is marked as the last. If page 2 is lost, 3 arrives
    // where 2 is expected and the result is false, as it is when the bytes run out first.
    for (long number = 0; ogg_sync_pageout(&pages, &page) == 1 && ogg_page_pageno(&page) == number; ++number)
        if (ogg_page_eos(&page))
            return true;
    return false;
}

double OggStream::seconds() const {
    return ov_time_total(file.get(), -1);
}

std::size_t OggStream::read(std::span<float> samples) {
    // For mono this is 0, so both sides get the same plane; for stereo it is 1.
    const int right = ov_info(file.get(), 0)->channels - 1;
    std::size_t written = 0;
    while (written + 1 < samples.size()) {
        float** planes = nullptr;
        // The decoder counts frames, one sample for each side, and may give fewer than asked,
        // hence the loop.
        const long frames = ov_read_float(file.get(), &planes, int((samples.size() - written) / 2), nullptr);
        // A gap in the data is no end; decoding goes on behind it.
        if (frames == OV_HOLE)
            continue;
        if (frames <= 0)
            break;
        for (long i = 0; i < frames; ++i) {
            samples[written++] = planes[0][i];
            samples[written++] = planes[right][i];
        }
    }
    return written;
}

void OggStream::rewind() {
    ov_pcm_seek(file.get(), 0);
}

} // namespace kelp
