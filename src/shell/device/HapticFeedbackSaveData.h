/*
 * Holds the player's vibration switch for saving, on by default.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

struct HapticFeedbackSaveData {
    bool HapticsEnabled = true;
};
BOOST_DESCRIBE_STRUCT(HapticFeedbackSaveData, (), (HapticsEnabled))

}  // namespace Quillmere
