#pragma once

#include <string>
#include <vector>

namespace Quillmere {

struct Sprite;

// One of a character's pictures, by the emotion that it shows.
struct SpriteData {
    std::string Name;
    const Sprite* Sprite = nullptr;
};

// Someone who speaks in cutscenes from a portrait, as the scripts name them.
struct CharacterData {
    std::string Name;
    std::vector<SpriteData> EmotionSprites;
};

}  // namespace Quillmere
