/*
 * Fills the rows for village buildings and forest friends. Create makes a row, and its Setup
 * stores the id and registers OnLoadComplete, because names and pictures come from data that must
 * be loaded first. OnLoadComplete then looks up the record, sets the name, asks for the picture,
 * and listens for clicks and item changes. From there each item change works out the badge level
 * and status text again. The panel reads that level from the badge when it decides on its arrows,
 * so the level must be kept up to date even while the badge is not drawn.
 */
#include "world/status/view/OWStatusElementPlace.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "hive/crafting/RecipeManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {

OWStatusElementBuilding& OWStatusElementBuilding::Factory::Create(const std::string& buildingID,
                                                                  const SectionContainers& section,
                                                                  OWStatusPanel& statusPanel) const {
    OWStatusElementBuilding& row = Make();
    // Setup stores the id that everything later looks up, so a row must not be left without it.
    row.Setup(buildingID);
    row.PlaceIn(section);
    row.SetStatusPanel(statusPanel);
    return row;
}

void OWStatusElementBuilding::ReadFields(Fields& fields) {
    fields.Require("portrait", _portraitImage);
    fields.Require("title", _titleText);
    fields.Require("status", _buildingStatusMessage);
    fields.Require("button", _button);
    fields.Require("attentionBadge", _attentionBadge);
}

void OWStatusElementBuilding::Setup(const std::string& buildingID) {
    _buildingID = buildingID;
    GetNode().SetName("Building " + buildingID);
    // Until this listener runs, the row has its node name and id but no title, picture or click
    // handling.
    _gameCore->AddLoadListener(Bind(&OWStatusElementBuilding::OnLoadComplete));
}

void OWStatusElementBuilding::OnLoadComplete() {
    const OverworldBuildingData* building = _dataStore->OverworldBuildingData().TryGet(_buildingID);
    // An id without a record stops here, before any listener is added. This also lets
    // SetMessageStatusText use Get on the same id without a check.
    if (!building) throw Error("Couldn't find overworld building data for id: {}", _buildingID);
    _titleText->SetText(building->Name);
    // The picture arrives later, when the image may already be gone, hence the test of the handle
    // inside the callback.
    const auto show = Bind([this](const Sprite* sprite) {
        if (_portraitImage) _portraitImage->SetSprite(sprite);
    });
    std::optional<std::string> house;
    for (const char* name : {SPRITE_NAME_SMALL_HOUSE, SPRITE_NAME_MEDIUM_HOUSE, SPRITE_NAME_LARGE_HOUSE}) {
        // A match anywhere in the id counts, so houses of one size share a picture:
        // BUILDING_HOUSE_SMALL_2 would give BUILDING_HOUSE_SMALL. An id that matches none of the
        // three is passed whole to the workshop loader.
        if (_buildingID.find(name) != std::string::npos) {
            house = name;
            break;
        }
    }
    if (house) {
        _assetLoader->LoadVillagerHouseBuildingSpriteAsync(*house, show);
    } else {
        _assetLoader->LoadWorkshopBuildingSpriteAsync(_buildingID, show);
    }
    Listen(_button->OnClick, [this] { HandleButtonClicked(); });
    RefreshDetails();
    SetMessageStatusText();
    // Items can change both the badge level and what can be made, so both are worked out again
    // whichever item it was.
    Listen(_inventory->OnItemChanged, [this](const std::string&, const std::string&, int, int) {
        RefreshDetails();
        SetMessageStatusText();
    });
}

void OWStatusElementBuilding::RefreshDetails() {
    _attentionBadge->SetAttentionBadgeLevel(_overworldManager->GetAttentionLevelForBuilding(_buildingID));
}

// Reads the text back from the widget, so it is as fresh as the last SetMessageStatusText and
// needs the fields to have been read.
const std::string& OWStatusElementBuilding::StatusMessage() const {
    return _buildingStatusMessage->GetText();
}

// The badge's level stays when its picture hides: the menu's arrows still read it.
void OWStatusElementBuilding::SetMessageStatusText() {
    // For a building not yet discovered the text is left as it was.
    if (!_overworldManager->IsBuildingDiscovered(_buildingID)) return;
    if (!_overworldManager->IsBuildingRebuilt(_buildingID)) {
        _buildingStatusMessage->SetText("Abandoned");
        _attentionBadge->SetTemporaryHidden(true);
        return;
    }
    if (!_dataStore->OverworldBuildingData().Get(_buildingID).CanEnterBuilding) {
        _buildingStatusMessage->SetText("Rebuilt");
        return;
    }
    const auto groups = _overworldManager->GetListOfUnlockedRecipeGroupsForBuilding(_buildingID);
    const bool hasNewRecipe = std::ranges::any_of(groups, [this](const std::string& group) {
        return _recipeManager->GetAttentionLevelForRecipeGroup(group) == AttentionLevel::High;
    });
    // The first match wins. If one group has a new recipe and another has something that can be
    // made, the row says New Recipe. With no unlocked groups both tests are false and it says
    // Open.
    if (hasNewRecipe) {
        _buildingStatusMessage->SetText("New Recipe");
    } else if (std::ranges::any_of(groups, [this](const std::string& group) {
                   return _recipeManager->CanMakeAnyRecipeInGroup(group);
               })) {
        _buildingStatusMessage->SetText("New Item Available");
    } else {
        _buildingStatusMessage->SetText("Open");
    }
    _attentionBadge->SetTemporaryHidden(true);
}

OWStatusElementFriend& OWStatusElementFriend::Factory::Create(const std::string& friendID,
                                                              const SectionContainers& section,
                                                              OWStatusPanel& statusPanel) const {
    OWStatusElementFriend& row = Make();
    row.Setup(friendID);
    row.PlaceIn(section);
    row.SetStatusPanel(statusPanel);
    return row;
}

void OWStatusElementFriend::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("picture", _friendImage);
    fields.Require("name", _friendName);
    fields.Require("status", _friendStatusMessage);
    fields.Require("attentionBadge", _attentionBadge);
}

void OWStatusElementFriend::Setup(const std::string& friendID) {
    _friendID = friendID;
    GetNode().SetName("Friend " + friendID);
    _gameCore->AddLoadListener(Bind(&OWStatusElementFriend::OnLoadComplete));
}

void OWStatusElementFriend::OnLoadComplete() {
    // The click is connected before the lookup below, which throws if the friend has no record.
    Listen(_button->OnClick, [this] { HandleLeftButtonClicked(); });
    const ForestFriendData* data = _dataStore->ForestFriendData().TryGet(_friendID);
    if (!data) throw Error("Couldn't find Forest Friend data for id: {}", _friendID);
    _friendName->SetText(data->Name);
    // Clears the template's picture, so that no wrong face shows while the right one loads.
    _friendImage->SetSprite(nullptr);
    _assetLoader->LoadForestFriendIconSpriteAsync(_friendID, Bind([this](const Sprite* sprite) {
                                                      if (_friendImage) _friendImage->SetSprite(sprite);
                                                  }));
    Refresh();
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { Refresh(); });
}

void OWStatusElementFriend::Refresh() {
    // The level must be set first, because the text below is chosen from what the badge then
    // reports. Any level but None reads as New Gift, while the panel's arrows answer to High
    // alone.
    _attentionBadge->SetAttentionBadgeLevel(
        _forestFriendManager->GetAttentionLevelForForestFriend(_friendID));
    _friendStatusMessage->SetText(
        _attentionBadge->CurrentAttentionLevel() != AttentionLevel::None ? "New Gift" : "Available");
    _attentionBadge->SetTemporaryHidden(true);
}

}  // namespace Quillmere
