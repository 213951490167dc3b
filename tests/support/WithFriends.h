#pragma once

#include "engine/base/Json.h"
#include "support/GameTest.h"

namespace Quillmere {

// Adds forest friends to a game's data: `class MyTest : public WithFriends<GardenTest>`. None is made yet.
//   FRIEND_OTTER, FRIEND_WREN, FRIEND_TOAD, FRIEND_HARE   like what is SWEET; the hare needs DISCOVERY_HARE
//   ITEM_PEAR   a SWEET FRUIT of 15 points      ITEM_FUDGE   a SWEET TREAT of 5
//   ITEM_PEBBLE a STONE of 3                    ITEM_HUSK    a FRUIT of none
// Each level is titled "Pal <level>", takes 40 points, and brings 2 ITEM_HUSK on a visit. Reaching level 1
// pays 3 ITEM_PEBBLE and queues two notes; level 2 has the cutscene "Picnic", an errand for ITEM_FUDGE and
// the campaign C_PICNIC.
template <class Base = GameTest>
class WithFriends : public Base {
protected:
    static constexpr const char* OTTER = "FRIEND_OTTER";
    static constexpr const char* WREN = "FRIEND_WREN";
    static constexpr const char* TOAD = "FRIEND_TOAD";
    static constexpr const char* HARE = "FRIEND_HARE";

    WithFriends() {
        this->AddData("ItemData", R"(
            {"ID": "ITEM_PEAR", "Name": "Pear", "FriendshipPoints": 15, "Rarity": "COMMON",
             "ItemTypes": ["FRUIT"], "ItemTraits": ["SOFT", "SWEET"]},
            {"ID": "ITEM_FUDGE", "Name": "Fudge", "FriendshipPoints": 5, "Rarity": "RARE",
             "ItemTypes": ["TREAT"], "ItemTraits": ["SWEET"]},
            {"ID": "ITEM_PEBBLE", "Name": "Pebble", "Plural": "Pebbles", "FriendshipPoints": 3, "Rarity": "COMMON",
             "ItemTypes": ["STONE"]},
            {"ID": "ITEM_HUSK", "Name": "Husk", "Plural": "Husks", "ItemTypes": ["FRUIT"], "Rarity": "COMMON"})");
        this->AddData("ItemTypeTagData", R"({"ID": "FRUIT", "ItemTypeRequestText": "Bring some fruit"})");
        this->AddData("DiscoveryTokenData", R"({"ID": "DISCOVERY_HARE"})");
        this->AddData("CampaignData", R"({"ID": "C_PICNIC", "ExpeditionList": ["STORY_PICNIC"]})");
        this->AddData("ExpeditionData", R"({"ID": "STORY_PICNIC", "ExpeditionTime": 60, "BeePower": 50})");
        AddFriend(OTTER, "Otter");
        AddFriend(WREN, "Wren");
        AddFriend(TOAD, "Toad");
        AddFriend(HARE, "Hare", "DISCOVERY_HARE");
        this->AddBareDialog(ModalDialogType::ForestFriendNote);
    }

    ForestFriendManager& Friends() { return this->Services().forestFriendManager; }
    // Makes the friend at that level, without its rewards or dialogs.
    ForestFriend& MakeFriend(const std::string& id, int level = 1,
                             const std::vector<ForestFriendRequest>& errands = {}) {
        return *this->Services().forestFriendFactory.Create(
            ForestFriendSaveData{.FriendshipLevel = level, .EntityID = id, .ActiveRequests = errands});
    }

private:
    void AddFriend(const std::string& id, const std::string& name, const std::string& discoveryToken = "") {
        ForestFriendDataRaw raw{{{id}, name, discoveryToken, "", {"SWEET"}},
                                {"Calm|Thanks."},
                                {"Happy|My favourite!"},
                                {"Shy|For you."}};
        int number = 0;
        for (auto* level : {&raw.Level01, &raw.Level02, &raw.Level03, &raw.Level04, &raw.Level05,
                            &raw.Level06, &raw.Level07, &raw.Level08, &raw.Level09, &raw.Level10}) {
            *level = {.RelationshipTitle = fmt::format("Pal {}", ++number),
                      .TargetPoints = 40,
                      .Quips = {"Calm|Hello."},
                      .VisitRewards = {"ITEM_HUSK:2"}};
        }
        raw.Level01.LevelReachedRewards = {"ITEM_PEBBLE:3"};
        raw.Level01.VisitNotes = {"First note", "Second note"};
        raw.Level02.IntroCutscene = "Picnic";
        raw.Level02.PostCutsceneCampaignID = "C_PICNIC";
        raw.Level02.PostCutsceneStorylineRequest = "ITEM_FUDGE";
        this->AddData("ForestFriendData", Json::ToText(raw));
    }
};

}  // namespace Quillmere
