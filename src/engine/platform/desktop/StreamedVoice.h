#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/platform/desktop/OggStream.h"

namespace Quillmere {

class Folder;

// Files that play in step. Changes of volume, pausing and stopping slide over one block, so none clicks.
class StreamedVoice {
public:
    // Throws an Error that names the file that cannot be played.
    StreamedVoice(const Folder& assets, std::span<const std::string> files, std::span<const float> volumes,
                  bool loop);

    void SetVolumes(std::span<const float> volumes);
    void SetPaused(bool paused) { _paused = paused; }
    void Stop() { _stopped = true; }
    bool IsStopped() const { return _stopped; }

    // Adds the next block to `output`. False when there will be no more.
    bool MixInto(std::span<glm::vec2> output);

private:
    struct Layer {
        OggStream stream;
        float volume = 0;
        float heardVolume = 0;  // where the last block ended
    };

    std::vector<Layer> _layers;
    bool _paused = false;
    bool _stopped = false;
    bool _sounding = false;
};

}  // namespace Quillmere
