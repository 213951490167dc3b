/*
 * Mixes several Ogg streams into one output block by block, moving each layer from the volume it
 * last reached to its new target.
 */
#include "engine/platform/desktop/StreamedVoice.h"

#include <utility>

#include "engine/platform/Folder.h"

namespace Quillmere {

StreamedVoice::StreamedVoice(const Folder& assets, std::span<const std::string> files,
                             std::span<const float> volumes, bool loop) {
    for (std::size_t index = 0; index < files.size(); ++index) {
        _layers.push_back({OggStream(assets.PathOf(files[index]), loop), volumes[index], volumes[index]});
    }
}

void StreamedVoice::SetVolumes(std::span<const float> volumes) {
    // `volumes` needs an entry for each layer, in the order of the files.
    for (std::size_t index = 0; index < _layers.size(); ++index) _layers[index].volume = volumes[index];
}

bool StreamedVoice::MixInto(std::span<glm::vec2> output) {
    // The first block after a pause or stop still runs, to fade to 0; later ones return here
    // undecoded, so a paused voice keeps its place.
    const bool wasSounding = std::exchange(_sounding, !_paused && !_stopped);
    if (!wasSounding && !_sounding) return !_stopped;

    // Silent layers are decoded too: that is what keeps them in step.
    bool hasMore = false;
    for (Layer& layer : _layers) {
        const float target = _sounding ? layer.volume : 0;
        hasMore |= layer.stream.MixInto(output, std::exchange(layer.heardVolume, target), target);
    }
    return hasMore && !_stopped;
}

}  // namespace Quillmere
