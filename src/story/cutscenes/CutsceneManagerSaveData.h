/*
 * Holds the saved cutscene switch, which is on by default.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

struct CutsceneManagerSaveData {
    bool CutscenesEnabled = true;
};
// The members are listed by hand, so a new field must be added here to be described.
BOOST_DESCRIBE_STRUCT(CutsceneManagerSaveData, (), (CutscenesEnabled))

}  // namespace Quillmere
