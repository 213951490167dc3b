/*
 * Lists the kinds of map place and describes them for Boost reflection.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

enum class OverworldLocationType { Building, ForestFriend, ExpeditionStory, ExpeditionSite };
BOOST_DESCRIBE_ENUM(OverworldLocationType, Building, ForestFriend, ExpeditionStory, ExpeditionSite)

}  // namespace Quillmere
