#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Quillmere {

// The base of every record of game data. A kind whose file form differs from what the game uses has a second
// record, named ...Raw, and a static Refine that converts it.
struct BaseData {
    std::string ID;

    bool Equals(const BaseData& other) const { return ID == other.ID; }
};
BOOST_DESCRIBE_STRUCT(BaseData, (), (ID))

}  // namespace Quillmere
