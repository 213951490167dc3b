#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "world/status/view/OWStatusElementBase.h"
#include "world/status/view/OWStatusElementExpedition.h"
#include "world/status/view/OWStatusElementPlace.h"

namespace Quillmere {

class DataStore;
class ExpeditionManager;
class ForestFriendManager;
class Inventory;
class OverworldManager;

// A status menu of the map: sections of rows, each filled from the game's state, and an arrow above or below
// the list when a row that calls for attention is scrolled out of sight.
class OWStatusPanel : public Component {
public:
    enum class OWStatusSectionType {
        Events = 0,
        ExpInProgress = 1,
        ExpAvailable = 2,
        Friends = 3,
        Buildings = 4,
        Other = 5
    };

    struct SectionInfo {
        std::vector<Handle<Node>> Elements;
    };

    static constexpr float ATTENTION_CHECK_DELAY = 0.1f;  // seconds, once the rows have been laid out

    void Init(OWStatusElementTitle::Factory& titleFactory, OWStatusElementDivider::Factory& dividerFactory,
              OWStatusElementExpeditionAvailable::Factory& expeditionAvailableFactory,
              OWStatusElementExpeditionInProgress::Factory& expeditionInProgressFactory,
              OWStatusElementFriend::Factory& friendsFactory,
              OWStatusElementBuilding::Factory& buildingsFactory, GameCore& gameCore,
              ExpeditionManager& expeditionManager, const DataStore& dataStore,
              OverworldManager& overworldManager, ForestFriendManager& forestFriendManager,
              Inventory& inventory);

    virtual void Setup() = 0;
    virtual void UpdateUI() = 0;
    virtual void RefreshOffscreenAttention();
    void OnScrollViewChanged(float /*position*/) { RefreshOffscreenAttention(); }

    // The rows now in a section, in order.
    std::vector<Node*> ElementsOf(OWStatusSectionType type) const;
    bool IsArrowAboveShown() const { return _attentionBadgeAboveOffscreen->GetNode().IsActive(); }
    bool IsArrowBelowShown() const { return _attentionBadgeBelowOffscreen->GetNode().IsActive(); }

protected:
    void ReadFields(Fields& fields) override;
    void Start() override;
    static void ReadSection(Fields& fields, std::string_view name, SectionContainers& section);

    void CreateTitleAndDividerElement(OWStatusSectionType type, const std::string& titleName,
                                      const SectionContainers& section);
    void DestroyExistingElementsInSection(OWStatusSectionType type);
    void AddElement(OWStatusSectionType type, Component& element);
    void HideArrows();
    void RefreshAttentionLater();
    // Shows the arrows for the rows of these sections that call, and are out of sight.
    void ShowArrowsFor(std::initializer_list<OWStatusSectionType> sections);

    OWStatusElementTitle::Factory* _titleFactory = nullptr;
    OWStatusElementDivider::Factory* _dividerFactory = nullptr;
    OWStatusElementExpeditionAvailable::Factory* _expeditionAvailableFactory = nullptr;
    OWStatusElementExpeditionInProgress::Factory* _expeditionInProgressFactory = nullptr;
    OWStatusElementFriend::Factory* _friendsFactory = nullptr;
    OWStatusElementBuilding::Factory* _buildingsFactory = nullptr;
    GameCore* _gameCore = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    const DataStore* _dataStore = nullptr;
    OverworldManager* _overworldManager = nullptr;
    ForestFriendManager* _forestFriendManager = nullptr;
    Inventory* _inventory = nullptr;

    std::map<OWStatusSectionType, SectionInfo> _statusSections;
    Handle<ScrollView> _scrollViewRect;
    Handle<Image> _attentionBadgeAboveOffscreen;
    Handle<Image> _attentionBadgeBelowOffscreen;

private:
    RoutineHandle _attentionCheck;
    Routine CheckAttentionSoon();
};

// The expeditions menu: those out, those that can go now, and those that wait for something.
class OWStatusExpeditionPanel final : public OWStatusPanel {
public:
    void Setup() override;
    void UpdateUI() override;
    void RefreshOffscreenAttention() override;

private:
    void ReadFields(Fields& fields) override;
    void FillInProgress();
    void FillAvailable(bool canAfford);
    bool IsListed(const Expedition& expedition) const;

    SectionContainers _expeditionsInProgress;
    SectionContainers _expeditionsAvailable;
    SectionContainers _expansions;
    Handle<Text> _titleText;
    Handle<Node> _otherText;
};

// The village menu: the buildings found and rebuilt, and the friends met.
class OWStatusDizadirorPanel final : public OWStatusPanel {
public:
    void Setup() override;
    void UpdateUI() override;
    void RefreshOffscreenAttention() override;

private:
    void ReadFields(Fields& fields) override;
    void FillBuildings();
    void FillFriends();

    SectionContainers _friends;
    SectionContainers _buildings;
};

}  // namespace Quillmere
