#pragma once

#include <string>

#include "core/data/BaseData.h"

namespace Quillmere {

// An item that is held only to mark something.
struct TokenData : BaseData {
    std::string Name;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(TokenData, (BaseData), (Name, Description))

// Holding it upgrades or unlocks what it names.
struct UpgradeTokenData : TokenData {};
BOOST_DESCRIBE_STRUCT(UpgradeTokenData, (TokenData), ())

// Holding it marks what it names as discovered.
struct DiscoveryTokenData : TokenData {};
BOOST_DESCRIBE_STRUCT(DiscoveryTokenData, (TokenData), ())

}  // namespace Quillmere
