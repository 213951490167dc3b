#pragma once

// A stand-in for the forest friend scene's controller, which comes with the friends' scenes. The tools HUD
// only asks it whose scene it is.

#include "engine/scene/Fields.h"

namespace Quillmere {

class ForestFriendFunctionGeneric final : public Component {
public:
    const std::string& ForestFriendID() const { return _forestFriendID; }

private:
    void ReadFields(Fields& fields) override { fields.Require("forestFriendID", _forestFriendID); }

    std::string _forestFriendID;
};

}  // namespace Quillmere
