/*
 * Decodes stereo Vorbis through libvorbisfile and adds it to a caller's buffer. The constructor
 * refuses any other layout, so the mixing can read two channels without checking. The position
 * lives in the decoder, so each call goes on where the last one ended.
 */
#include "engine/platform/desktop/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>

#include "engine/base/Error.h"

namespace Quillmere {

void OggStream::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

OggStream::OggStream(const std::string& path, bool loop) : _file(new OggVorbis_File{}), _loop(loop) {
    if (ov_fopen(path.c_str(), _file.get()) != 0) throw Error("{} is missing or not Ogg Vorbis", path);
    const vorbis_info& info = *ov_info(_file.get(), 0);
    if (ov_streams(_file.get()) != 1 || info.channels != 2 || info.rate != SAMPLE_RATE) {
        throw Error("{} is not one stereo stream at {} Hz", path, SAMPLE_RATE);
    }
}

bool OggStream::MixInto(std::span<glm::vec2> output, float from, float to) {
    OggVorbis_File* file = _file.get();
    for (std::size_t done = 0; done < output.size();) {
        float** channels = nullptr;
        const auto read = [&] {
            return ov_read_float(file, &channels, static_cast<int>(output.size() - done), nullptr);
        };
        long count = read();
        // Zero means the end. A loop rewinds and reads just once more, so a file without frames
        // ends instead of spinning here.
        if (count == 0 && _loop && ov_raw_seek(file, 0) == 0) count = read();
        if (count <= 0) return false;

        for (long frame = 0; frame < count; ++frame, ++done) {
            // Counted over the whole block: halfway from 0 to 1 is 0.5, however the reads fall.
            const float volume = std::lerp(from, to, static_cast<float>(done) / output.size());
            output[done] += glm::vec2(channels[0][frame], channels[1][frame]) * volume;
        }
    }
    return true;
}

}  // namespace Quillmere
