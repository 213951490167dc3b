/*
 * Turns the raw records of the data file into the form the game uses. A friend's Refine converts
 * its ten levels through the level's Refine, and both turn quip strings into sprite and text
 * pairs. A malformed quip throws, which stops the whole record from being refined.
 */
#include "world/friends/ForestFriendData.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {
namespace {

// The range constructor builds each element directly from its string, which is why QuipData's
// explicit constructor can be used.
std::vector<QuipData> ParseQuips(const std::vector<std::string>& dataStrings) {
    return std::vector<QuipData>(dataStrings.begin(), dataStrings.end());
}

}  // namespace

QuipData::QuipData(std::string_view dataString) {
    const auto pieces = Split(dataString, '|');
    // Exactly one separator is allowed: "A|B" passes, while "A" and "A|B|C" throw.
    if (pieces.size() != 2) {
        throw ArgumentError(
            "dataString must contain a single '|' separating a sprite filename (lhs) and a quip (rhs). "
            "Data provided: \"{}\"",
            dataString);
    }
    SpriteFileName = pieces[0];
    QuipText = pieces[1];
}

FriendshipLevelData FriendshipLevelData::Refine(const FriendshipLevelDataRaw& raw) {
    // Filled by position, with the inner braces for the BaseData part, so the order must follow
    // the struct's fields. The three optionals let the manager skip a missing cutscene, errand or
    // campaign.
    return {{raw.ID},
            NoneIfEmpty(raw.IntroCutscene),
            NoneIfEmpty(raw.PostCutsceneStorylineRequest),
            NoneIfEmpty(raw.PostCutsceneCampaignID),
            ParseItemCollection(raw.LevelReachedRewards),
            raw.RelationshipTitle,
            raw.TargetPoints,
            ParseQuips(raw.Quips),
            raw.VisitNotes,
            ParseItemCollection(raw.VisitRewards)};
}

ForestFriendData ForestFriendData::Refine(const ForestFriendDataRaw& raw) {
    // Starts with the empty record for level 0, so that Level01 lands at index 1 and a level is
    // its own index. The finished list has 11 entries and HighestLevel gives 10.
    std::vector<Quillmere::FriendshipLevelData> levels(1);
    for (const auto* level : {&raw.Level01, &raw.Level02, &raw.Level03, &raw.Level04, &raw.Level05,
                              &raw.Level06, &raw.Level07, &raw.Level08, &raw.Level09, &raw.Level10}) {
        // The namespace is spelled out because inside ForestFriendData the plain name means the
        // member list, not the type.
        levels.push_back(Quillmere::FriendshipLevelData::Refine(*level));
    }
    // The cast copies just the shared properties, leaving the raw lists behind.
    return {static_cast<const ForestFriendProperties&>(raw), ParseQuips(raw.GiftResponses),
            ParseQuips(raw.PerfectGiftResponses), ParseQuips(raw.GiftForPlayerQuips), std::move(levels)};
}

}  // namespace Quillmere
