/*
 * Carries the time skipped on the game clock into the save and back.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

struct TimeManagerSaveData {
    double TimeCheated = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(TimeManagerSaveData, (), (TimeCheated))

}  // namespace Quillmere
