#pragma once

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

// One file of an event.
struct AudioLayer {
    std::string File;
    float Volume = 1;
    std::string Parameter;         // empty when the layer follows none
    std::vector<glm::vec2> Curve;  // the parameter's value against a gain, by rising value

    // Straight between the curve's points, level beyond its ends.
    float GainAt(float value) const;
};

// Something the game can play by its path.
struct AudioEvent {
    std::string Path;
    std::string Bus;
    bool Loop = false;
    float FadeIn = 0;   // seconds
    float FadeOut = 0;  // seconds
    std::vector<AudioLayer> Layers;
};

// A number that the game sets and that layers follow.
struct AudioParameter {
    float Value = 0;
    float Glide = 0;  // seconds that a layer takes from silent to full when the value changes
};

// The buses, parameters and events of a game, each under its path or name.
struct AudioBank {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<float> BusVolumes;
    ByName<AudioParameter> Parameters;
    ByName<AudioEvent> Events;

    // Throws a FileError that names `file` and the line.
    static AudioBank Parse(std::string_view text, std::string_view file);
};

}  // namespace Quillmere
