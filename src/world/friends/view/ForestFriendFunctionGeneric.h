#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace Quillmere {

// The controller of a forest friend's scene. For now it only says whose scene it is, which the tools HUD asks
// when it looks for an item the friend wants.
class ForestFriendFunctionGeneric final : public Component {
public:
    const std::string& ForestFriendID() const { return _forestFriendID; }

private:
    void ReadFields(Fields& fields) override { fields.Require("forestFriendID", _forestFriendID); }

    std::string _forestFriendID;
};

}  // namespace Quillmere
