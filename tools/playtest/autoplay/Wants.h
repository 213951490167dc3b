#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Hands.h"

namespace Quillmere {

// What the player means to have, the most urgent first: what the stories that can start take (a section's fog
// story before the rest), what the found ruins cost to rebuild, what the friends' errands ask for, and what
// the research and the workshops' upgrades cost. A count is the whole that is wanted, what is held included.
std::vector<ItemAmount> Wants(const GlobalLogicInstaller& game);
// How many more of the item the wants take than are held.
int Missing(const GlobalLogicInstaller& game, const std::vector<ItemAmount>& wants, std::string_view itemID);
// The wants, and what the known recipes for the things they are short of take: berries for a baking a story
// asks for, the petals and clay of a pot of ink. What is held of these is kept for them, not given away or
// spent in the shop.
std::vector<ItemAmount> Needs(const GlobalLogicInstaller& game);
// How many are held beyond what the needs keep; below 0 when short.
int Spare(const GlobalLogicInstaller& game, const std::vector<ItemAmount>& needs, std::string_view itemID);
// The nectar that a cost takes.
int NectarIn(const ItemCollection& cost);
// The nectar kept for a ruin whose rebuilding waits on nectar alone: gifts and bushes are paid from the rest.
int NectarKept(const GlobalLogicInstaller& game);
// The bushes on sale whose harvest the needs are short of.
std::vector<std::string> WantedBushes(const GlobalLogicInstaller& game);

// A crafting station the player can reach: in the hive when the building is empty.
struct Station {
    std::string group;
    std::string building;
};
// The stations open to the player now: the hive's for the crafter bees it has, and the groups of every
// rebuilt workshop.
std::vector<Station> Stations(const GlobalLogicInstaller& game);
// A known recipe that makes the item at a station the player can reach, and the station.
std::optional<std::pair<std::string, Station>> RecipeFor(const GlobalLogicInstaller& game,
                                                         std::string_view itemID);

// The item an errand asks for: the item itself, or for a kind of item one the player holds or can make.
std::optional<std::string> ErrandItem(const GlobalLogicInstaller& game, const std::string& requestID);
// Whether the friend likes the item, as its traits show.
bool Likes(const GlobalLogicInstaller& game, const ForestFriend& forestFriend, std::string_view itemID);
bool IsAtLastLevel(const ForestFriend& forestFriend);

// The point of a button in the row that shows a text, for a panel that lists rows alike: the text is the
// row's title, as it is or followed by a count in brackets, and the row is the nearest node above it of that
// name. Empty unless the button is on the screen and can be pressed.
std::optional<std::string> ButtonInRow(const Hands& hands, std::string_view title, std::string_view rowName,
                                       std::string_view buttonName);
// Whether a panel's scene is up and shows something written: one that has closed itself may stay loaded, and
// empty.
bool IsOpen(const Hands& hands, std::string_view scene);
// Whether the target is on the screen and can be pressed, however the screen names it (a button with a label
// is named by its text).
bool IsPressable(const Hands& hands, std::string_view target);
// Whether a text is on the screen, as it is or followed by a count in brackets.
bool ShowsTitle(const Hands& hands, std::string_view title);

// Waits half a second at a time until the test holds, for so many seconds at most.
bool WaitFor(Hands& hands, const std::function<bool()>& holds, double seconds = 5);
// Goes to the map: back out of a building or a home, or through the HUD.
bool ToMap(Hands& hands);
// Drags the map until the target is on the screen and nothing covers it. False when it cannot be.
bool Reach(Hands& hands, std::string_view target);
// Goes into a rebuilt building or a friend's home from the map, one step a call: true while under way.
bool Enter(Hands& hands, const std::string& buildingID);
// The scene behind the building's door, or empty.
std::string InteriorOf(const Hands& hands, const std::string& buildingID);
// Map locations are named by their IDs, expedition markers by "Marker " and theirs.
std::string MarkerOf(std::string_view expeditionID);

}  // namespace Quillmere
