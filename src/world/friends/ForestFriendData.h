#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/BaseData.h"
#include "core/items/ItemAmount.h"

namespace Quillmere {

// One line that a friend says, and the portrait that goes with it.
struct QuipData {
    std::string SpriteFileName;
    std::string QuipText;

    QuipData(std::string_view spriteFileName, std::string_view quipText)
        : SpriteFileName(spriteFileName), QuipText(quipText) {}
    // From the data file's form, "Lulu_Happy|How kind!".
    explicit QuipData(std::string_view dataString);

    bool operator==(const QuipData&) const = default;
};

struct FriendshipLevelDataRaw : BaseData {
    std::string IntroCutscene;
    std::string PostCutsceneStorylineRequest;
    std::string PostCutsceneCampaignID;
    std::vector<std::string> LevelReachedRewards;
    std::string RelationshipTitle;
    int TargetPoints = 0;
    std::vector<std::string> Quips;
    std::vector<std::string> VisitNotes;
    std::vector<std::string> VisitRewards;
};
BOOST_DESCRIBE_STRUCT(FriendshipLevelDataRaw, (BaseData),
                      (IntroCutscene, PostCutsceneStorylineRequest, PostCutsceneCampaignID,
                       LevelReachedRewards, RelationshipTitle, TargetPoints, Quips, VisitNotes, VisitRewards))

// A level of friendship: what reaching it brings, and what the friend says and gives while it lasts.
struct FriendshipLevelData : BaseData {
    std::optional<std::string> IntroCutscene;
    std::optional<std::string> PostCutsceneStorylineRequest;  // an item's ID or an item type
    std::optional<std::string> PostCutsceneCampaignID;
    ItemCollection LevelReachedRewards;
    std::string RelationshipTitle;
    int TargetPoints = 0;  // to leave this level
    std::vector<QuipData> Quips;
    std::vector<std::string> VisitNotes;
    ItemCollection VisitRewards;  // a visit or a daily gift brings one of these

    static FriendshipLevelData Refine(const FriendshipLevelDataRaw& raw);
};

// What a friend's record holds both in the file and in the game.
struct ForestFriendProperties : BaseData {
    std::string Name;
    std::string RequiredDiscoverTokenID;  // empty when the friend needs no discovering
    std::string IntroductionCutscene;
    std::vector<std::string> PreferredItemTraits;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(ForestFriendProperties, (BaseData),
                      (Name, RequiredDiscoverTokenID, IntroductionCutscene, PreferredItemTraits, Description))

struct ForestFriendDataRaw : ForestFriendProperties {
    std::vector<std::string> GiftResponses;
    std::vector<std::string> PerfectGiftResponses;
    std::vector<std::string> GiftForPlayerQuips;
    FriendshipLevelDataRaw Level01, Level02, Level03, Level04, Level05, Level06, Level07, Level08, Level09,
        Level10;
};
BOOST_DESCRIBE_STRUCT(ForestFriendDataRaw, (ForestFriendProperties),
                      (GiftResponses, PerfectGiftResponses, GiftForPlayerQuips, Level01, Level02, Level03,
                       Level04, Level05, Level06, Level07, Level08, Level09, Level10))

// A character of the island. Its ID also names its place on the map, its home and its icon.
struct ForestFriendData : ForestFriendProperties {
    std::vector<QuipData> GiftResponses;
    std::vector<QuipData> PerfectGiftResponses;
    std::vector<QuipData> GiftForPlayerQuips;
    // By level. Level 0, not met yet, is an empty record.
    std::vector<Quillmere::FriendshipLevelData> FriendshipLevelData;

    int HighestLevel() const { return static_cast<int>(FriendshipLevelData.size()) - 1; }

    static ForestFriendData Refine(const ForestFriendDataRaw& raw);
};

}  // namespace Quillmere
