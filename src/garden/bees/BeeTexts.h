#pragma once

#include <string>

namespace Quillmere {
class DataStore;
}

// Chores and ranks in words for the player.
namespace Quillmere::BeeTexts {

std::string ChoreLabel(const DataStore& dataStore, const std::string& choreID, const std::string& detailArg);
// What a rank brings a bee of that job, and how that betters the rank before. Empty where it brings nothing.
std::string Bonus(const std::string& job, int rank);
std::string Improvement(const std::string& job, int rank);

}  // namespace Quillmere::BeeTexts
