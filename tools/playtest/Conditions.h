#pragma once

#include <nlohmann/json.hpp>

#include "Command.h"
#include "Playthrough.h"

namespace Quillmere {

using Answer = nlohmann::ordered_json;

struct Verdict {
    bool holds;
    Answer found;  // what was there, for the message when it is not what the script expected
};
using Condition = std::function<Verdict()>;

Condition ParseCondition(Command& command, Playthrough& play);

// The record that a save would write now.
Answer CurrentSave(Playthrough& play);

}  // namespace Quillmere
