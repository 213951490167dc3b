#pragma once

#include "engine/platform/Graphics.h"

// The scene that both the engine and bare SDL draw: round pictures drifting over the screen.
namespace Quillmere::Swarm {

inline constexpr glm::ivec2 SCREEN{1280, 720};
inline constexpr int SPRITES = 300;
inline constexpr int PICTURES = 50;
inline constexpr int PICTURE_SIZE = 128;

inline Bitmap Picture(int index) {
    Bitmap bitmap{glm::ivec2(PICTURE_SIZE)};
    const glm::vec4 color(index * 5, 255 - index * 5, index * 37 % 256, 255);
    for (int i = 0; i < PICTURE_SIZE * PICTURE_SIZE; ++i) {
        const glm::vec2 fromCentre = glm::vec2(i % PICTURE_SIZE, i / PICTURE_SIZE) - PICTURE_SIZE / 2.0f;
        bitmap.pixels.emplace_back(color *
                                   std::clamp(PICTURE_SIZE / 2.0f - glm::length(fromCentre), 0.0f, 1.0f));
    }
    return bitmap;
}

// Pixels from the screen's centre. Every picture stays wholly on the screen.
inline glm::vec2 Position(int sprite, std::uint64_t frame) {
    const float time = static_cast<float>(frame) / 60;
    const glm::vec2 reach = glm::vec2(SCREEN - PICTURE_SIZE) / 2.0f;
    return reach * glm::vec2(std::sin(sprite * 1.7f + time), std::cos(sprite * 2.3f + time));
}

}  // namespace Quillmere::Swarm
