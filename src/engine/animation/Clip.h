#pragma once

#include <boost/describe.hpp>

#include "engine/render/Sprite.h"

namespace Quillmere {

// How a clip has changed one bone or piece from its setup pose.
struct PartPose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;               // replaces the setup's
    const Sprite* sprite = nullptr;  // null leaves the skin's
};

PartPose Mix(const PartPose& from, const PartPose& to, float fraction);

enum class Blend { Smooth, Linear, Step };
BOOST_DESCRIBE_ENUM(Blend, Smooth, Linear, Step)

// One value of one part over time. It repeats with its own period, however long the clip is.
struct Track {
    struct Key {
        float time = 0;  // seconds, rising
        float value = 0;
        const Sprite* sprite = nullptr;
    };

    std::size_t part = 0;
    float PartPose::* channel = nullptr;  // null for the piece's sprite
    std::vector<Key> keys;                // never empty
    Blend blend = Blend::Smooth;
    float period = 1;
    float shift = 0;  // how many seconds it lags

    void Apply(double clipTime, PartPose& pose) const;

private:
    float ValueAfter(std::size_t key, float time) const;
    float SlopeAt(std::size_t key) const;
};

// A named movement of a skeleton. Where two tracks set the same value, the later one counts.
struct Clip {
    std::string name;
    float length = 0;  // seconds
    std::vector<Track> tracks;
};

}  // namespace Quillmere
