#pragma once

#include <boost/describe.hpp>

#include <optional>

#include "core/time/TimerSaveData.h"

namespace Quillmere {

struct EnergyManagerSaveData {
    std::optional<TimerSaveData> TimerData;  // none comes back from the file as a record that is not valid
};
BOOST_DESCRIBE_STRUCT(EnergyManagerSaveData, (), (TimerData))

}  // namespace Quillmere
