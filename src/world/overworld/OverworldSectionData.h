#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/BaseData.h"

namespace Quillmere {

// A piece of the map, under fog until the player holds its token. Its ID is also the name of its fog zone.
struct OverworldSectionData : BaseData {
    std::string UpgradeToken;
    std::vector<std::string> Buildings;
    std::vector<std::string> ForestFriends;
    std::vector<std::string> ExpeditionSites;
    std::vector<std::string> Campaigns;  // started when it opens

    bool DoesSectionContaintLocationID(const std::string& locationID) const {
        const auto lists = [&](const auto& ids) { return std::ranges::count(ids, locationID) > 0; };
        return lists(Buildings) || lists(ForestFriends) || lists(ExpeditionSites);
    }
};
BOOST_DESCRIBE_STRUCT(OverworldSectionData, (BaseData),
                      (UpgradeToken, Buildings, ForestFriends, ExpeditionSites, Campaigns))

}  // namespace Quillmere
