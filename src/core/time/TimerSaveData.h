#pragma once

#include <boost/describe.hpp>

#include "core/save/SerializableDateTime.h"

namespace Quillmere {

// A timer's current run. Where no timer runs, the save holds a fresh record, which is not valid.
struct TimerSaveData {
    SerializableDateTime StartTime;
    double Duration = -1;  // seconds
    bool IsRepeating = false;

    bool IsValid() const { return Duration >= 0; }
};
BOOST_DESCRIBE_STRUCT(TimerSaveData, (), (StartTime, Duration, IsRepeating))

}  // namespace Quillmere
