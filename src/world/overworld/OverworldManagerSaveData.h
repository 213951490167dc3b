/*
 * Holds the map's progress as three plain string lists, described to Boost so that generic code
 * can walk the fields by name.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillmere {

struct OverworldManagerSaveData {
    std::vector<std::string> ProcessedSectionUnlocks;  // the sections' tokens
    std::vector<std::string> UnlockedBuildings;
    std::vector<std::string> SeenLocations;
};
BOOST_DESCRIBE_STRUCT(OverworldManagerSaveData, (),
                      (ProcessedSectionUnlocks, UnlockedBuildings, SeenLocations))

}  // namespace Quillmere
