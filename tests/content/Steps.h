#pragma once

#include "content/Content.h"

namespace Quillmere::ContentCheck {

// One thing that a player can do. What it needs and gives are IDs: of what is held, and also of a level that
// is reached, a story that is won, a building that is rebuilt, a bee's job or an item type that is at hand.
struct Step {
    enum class Kind {
        Once,
        Risky,  // once, but it can fail and is then paid for again
        Repeatable,
    };

    Field source;
    Kind kind;
    IDs needs;  // an empty ID asks for nothing
    ItemCollection cost;
    ItemCollection gives;
};

// Every step of the game, from a new one on. A story's bonus is left out, since it can be missed for good.
std::vector<Step> StepsOf(const Content& content);

}  // namespace Quillmere::ContentCheck
