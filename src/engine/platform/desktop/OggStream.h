#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace Quillmere {

// Decodes an Ogg Vorbis file piece by piece, so that a long one opens at once and takes little memory.
class OggStream {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Throws an Error that names the file unless it is stereo at SAMPLE_RATE.
    OggStream(const std::string& path, bool loop);

    // Adds the next frames to `output`, at a volume that slides from `from` to `to` on the way.
    // False once the stream has run out.
    bool MixInto(std::span<glm::vec2> output, float from, float to);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> _file;
    bool _loop;
};

}  // namespace Quillmere
