#pragma once

#include <string>

#include "core/data/BaseData.h"

namespace Quillmere {

// Another record's reference to a cutscene.
struct CutsceneData : BaseData {
    std::string CutsceneID;  // empty plays nothing
    bool DisplayCutsceneAsOverlay = false;
};

}  // namespace Quillmere
