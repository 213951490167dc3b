/*
 * Declares the rows for a building and for a forest friend, which work alike. Init hands over the
 * services, kept as plain pointers that the row does not own, and Setup gives the id. Init has to
 * come first, since Setup leads to OnLoadComplete, which uses those pointers without checking
 * them. A click pans the map to the place with the row's id.
 */
#pragma once

#include "shell/assets/AssetLoader.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "world/status/view/OWStatusElementBase.h"

namespace Quillmere {

class DataStore;
class ForestFriendManager;
class Inventory;
class OverworldManager;
class RecipeManager;

// A village building: its picture, name, and what waits there.
class OWStatusElementBuilding final : public OWStatusElementBase {
public:
    static constexpr const char* BUILDING_ID_SMALL_HOUSE = "BUILDING_HOUSE_SMALL";
    static constexpr const char* BUILDING_ID_MEDIUM_HOUSE = "BUILDING_HOUSE_MEDIUM";
    static constexpr const char* BUILDING_ID_LARGE_HOUSE = "BUILDING_HOUSE_LARGE";
    // These serve twice: as the text looked for inside a building's id, and as the name handed to
    // the asset loader. Changing one therefore changes both which buildings match and which
    // picture is asked for.
    static constexpr const char* SPRITE_NAME_SMALL_HOUSE = "BUILDING_HOUSE_SMALL";
    static constexpr const char* SPRITE_NAME_MEDIUM_HOUSE = "BUILDING_HOUSE_MEDIUM";
    static constexpr const char* SPRITE_NAME_LARGE_HOUSE = "BUILDING_HOUSE_LARGE";

    class Factory : public TemplateFactory<OWStatusElementBuilding> {
    public:
        using TemplateFactory::TemplateFactory;

        OWStatusElementBuilding& Create(const std::string& buildingID, const SectionContainers& section,
                                        OWStatusPanel& statusPanel) const;
    };

    void Init(Inventory& inventory, const DataStore& dataStore, OverworldManager& overworldManager,
              AssetLoader& assetLoader, RecipeManager& recipeManager) {
        _inventory = &inventory;
        _dataStore = &dataStore;
        _overworldManager = &overworldManager;
        _assetLoader = &assetLoader;
        _recipeManager = &recipeManager;
    }

    // Meant to be called once for each row, as Create does, because each call registers another
    // load listener.
    void Setup(const std::string& buildingID);
    void HandleButtonClicked() override { PanToLocation(_buildingID); }
    const std::string& StatusMessage() const;

private:
    void ReadFields(Fields& fields) override;
    void OnLoadComplete();
    // Sets the badge's level and nothing else. The status text is separate, so a change in the
    // game's state needs both this and SetMessageStatusText.
    void RefreshDetails();
    void SetMessageStatusText();

    Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    OverworldManager* _overworldManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    RecipeManager* _recipeManager = nullptr;

    Handle<Image> _portraitImage;
    Handle<Text> _titleText;
    Handle<Text> _buildingStatusMessage;
    Handle<Button> _button;
    Handle<AttentionBadgeUI> _attentionBadge;
    // Set by Setup and used from then on for data, attention level, picture and map position
    // alike.
    std::string _buildingID;
};

// A forest friend that has been found: picture, name, and whether a gift waits.
class OWStatusElementFriend final : public OWStatusElementBase {
public:
    class Factory : public TemplateFactory<OWStatusElementFriend> {
    public:
        using TemplateFactory::TemplateFactory;

        OWStatusElementFriend& Create(const std::string& friendID, const SectionContainers& section,
                                      OWStatusPanel& statusPanel) const;
    };

    void Init(Inventory& inventory, const DataStore& dataStore, ForestFriendManager& forestFriendManager,
              AssetLoader& assetLoader) {
        _inventory = &inventory;
        _dataStore = &dataStore;
        _forestFriendManager = &forestFriendManager;
        _assetLoader = &assetLoader;
    }

    void Setup(const std::string& friendID);
    // The click listener calls this directly and HandleButtonClicked forwards to it, so both ways
    // in pan to the same place.
    void HandleLeftButtonClicked() { PanToLocation(_friendID); }
    void HandleButtonClicked() override { HandleLeftButtonClicked(); }

private:
    void ReadFields(Fields& fields) override;
    void OnLoadComplete();
    // Does for a friend in one step what a building's row splits in two, as the text depends on
    // the level just set.
    void Refresh();

    Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    ForestFriendManager* _forestFriendManager = nullptr;
    AssetLoader* _assetLoader = nullptr;

    Handle<Button> _button;
    Handle<Image> _friendImage;
    Handle<Text> _friendName;
    Handle<Text> _friendStatusMessage;
    Handle<AttentionBadgeUI> _attentionBadge;
    std::string _friendID;
};

}  // namespace Quillmere
