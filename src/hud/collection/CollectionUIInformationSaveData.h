/*
 * Holds the viewed IDs in saved form, with the member described for Boost reflection.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillmere {

struct CollectionUIInformationSaveData {
    std::vector<std::string> AllViewedIDs;
};
BOOST_DESCRIBE_STRUCT(CollectionUIInformationSaveData, (), (AllViewedIDs))

}  // namespace Quillmere
