/*
 * Builds the two status menus and keeps them in step with the game. Start waits for the game to
 * load, then Setup creates the headings, fills the sections through UpdateUI and subscribes to
 * changes. A refill destroys a section's rows and makes them anew from the managers' state, so no
 * row is updated in place by the panel. Afterwards the arrows are hidden and a delayed check is
 * started, which looks for rows with a High badge outside the scroll view. Scrolling runs the same
 * check at once. The base class holds the section records and arrow logic, and the derived panels
 * decide what goes in each section.
 */
#include "world/status/view/OWStatusPanel.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "world/expeditions/Expedition.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/overworld/OverworldBuildingData.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {

using SectionType = OWStatusPanel::OWStatusSectionType;

// Only stores addresses, so the services must outlive the panel. It has to run before Start, which
// uses the game core.
void OWStatusPanel::Init(OWStatusElementTitle::Factory& titleFactory,
                         OWStatusElementDivider::Factory& dividerFactory,
                         OWStatusElementExpeditionAvailable::Factory& expeditionAvailableFactory,
                         OWStatusElementExpeditionInProgress::Factory& expeditionInProgressFactory,
                         OWStatusElementFriend::Factory& friendsFactory,
                         OWStatusElementBuilding::Factory& buildingsFactory, GameCore& gameCore,
                         ExpeditionManager& expeditionManager, const DataStore& dataStore,
                         OverworldManager& overworldManager, ForestFriendManager& forestFriendManager,
                         Inventory& inventory) {
    _titleFactory = &titleFactory;
    _dividerFactory = &dividerFactory;
    _expeditionAvailableFactory = &expeditionAvailableFactory;
    _expeditionInProgressFactory = &expeditionInProgressFactory;
    _friendsFactory = &friendsFactory;
    _buildingsFactory = &buildingsFactory;
    _gameCore = &gameCore;
    _expeditionManager = &expeditionManager;
    _dataStore = &dataStore;
    _overworldManager = &overworldManager;
    _forestFriendManager = &forestFriendManager;
    _inventory = &inventory;
}

void OWStatusPanel::ReadSection(Fields& fields, std::string_view name, SectionContainers& section) {
    // The name is a prefix: "friends" reads friendsSection and friendsContent.
    fields.Require(fmt::format("{}Section", name), section.Parent);
    fields.Require(fmt::format("{}Content", name), section.Content);
}

void OWStatusPanel::ReadFields(Fields& fields) {
    fields.Require("scrollView", _scrollViewRect);
    fields.Require("arrowAbove", _attentionBadgeAboveOffscreen);
    fields.Require("arrowBelow", _attentionBadgeBelowOffscreen);
}

void OWStatusPanel::Start() {
    // Setup is virtual, so the load listener reaches the derived panel's version.
    _gameCore->AddLoadListener(Bind([this] { Setup(); }));
}

std::vector<Node*> OWStatusPanel::ElementsOf(OWStatusSectionType type) const {
    std::vector<Node*> nodes;
    // Uses find, not the index operator, so that asking for a section never created gives an empty
    // list and adds nothing to the map.
    if (const auto section = _statusSections.find(type); section != _statusSections.end()) {
        for (const Handle<Node>& element : section->second.Elements) {
            // A handle can outlive its node, and a node can be on its way out, so both are left
            // out of the result.
            if (element && !element->IsDying()) nodes.push_back(element.Get());
        }
    }
    return nodes;
}

// The heading and its line stand at the top of the section, above its rows.
void OWStatusPanel::CreateTitleAndDividerElement(OWStatusSectionType type, const std::string& titleName,
                                                 const SectionContainers& section) {
    // Starts the section with an empty record. Were this run after rows had been added, their
    // handles would be lost and the rows could no longer be destroyed by a refill. The heading and
    // divider are not put in the record, so they survive each refill.
    _statusSections[type] = SectionInfo{};
    OWStatusElementTitle& title = _titleFactory->Create(titleName, section);
    OWStatusElementDivider& divider = _dividerFactory->Create(section);
    for (Node* node : {&title.GetNode(), &divider.GetNode()}) {
        node->SetParent(*section.Parent);
        node->SetScale(1);
    }
    // The heading goes to 0 first and the divider to 1 after it. In the other order, placing the
    // heading at the front would push the divider down.
    title.GetNode().SetSiblingIndex(0);
    divider.GetNode().SetSiblingIndex(1);
}

void OWStatusPanel::DestroyExistingElementsInSection(OWStatusSectionType type) {
    SectionInfo& section = _statusSections[type];
    for (const Handle<Node>& element : section.Elements) {
        if (element) element->Destroy();
    }
    // The handles are dropped at once, so ElementsOf and the next fill start from an empty section
    // whether or not the nodes have gone yet.
    section.Elements.clear();
}

// Recording the node here is what lets the next refill destroy it and the arrow check find it.
void OWStatusPanel::AddElement(OWStatusSectionType type, Component& element) {
    _statusSections[type].Elements.emplace_back(&element.GetNode());
    element.GetNode().SetScale(1);
}

void OWStatusPanel::HideArrows() {
    _attentionBadgeAboveOffscreen->GetNode().SetActive(false);
    _attentionBadgeBelowOffscreen->GetNode().SetActive(false);
}

// The base only clears the arrows. Derived panels call this first and then show those still
// needed, because ShowArrowsFor switches arrows on but never off.
void OWStatusPanel::RefreshOffscreenAttention() {
    HideArrows();
}

void OWStatusPanel::RefreshAttentionLater() {
    // Stopping the earlier wait means that several refills in quick succession end in one check,
    // counted from the last of them.
    _attentionCheck.Stop();
    _attentionCheck = StartRoutine(CheckAttentionSoon());
}

Routine OWStatusPanel::CheckAttentionSoon() {
    co_await Seconds(ATTENTION_CHECK_DELAY);
    // A virtual call, so the derived panel's own sections are checked.
    RefreshOffscreenAttention();
}

void OWStatusPanel::ShowArrowsFor(std::initializer_list<OWStatusSectionType> sections) {
    const Rect view = _scrollViewRect->GetNode().WorldRect();
    for (const OWStatusSectionType type : sections) {
        for (Node* element : ElementsOf(type)) {
            const AttentionBadgeUI* badge = element->Find<AttentionBadgeUI>();
            // Rows without a badge are passed over, as are levels other than High. Whether the
            // badge is drawn does not matter, only the level it holds.
            if (!badge || badge->CurrentAttentionLevel() != AttentionLevel::High) continue;
            const glm::vec2 place = badge->GetNode().Position();
            // Height grows upwards here. With a view from 100 to 500 its centre is 300, so a badge
            // at 550 lights the arrow above and one at 40 the arrow below. Both can be lit
            // together.
            if (view.Contains(place)) continue;
            (view.Centre().y < place.y ? _attentionBadgeAboveOffscreen : _attentionBadgeBelowOffscreen)
                ->GetNode()
                .SetActive(true);
        }
    }
}

void OWStatusExpeditionPanel::ReadFields(Fields& fields) {
    // The base reads the scroll view and the arrows, which the code below and the arrow check rely
    // on.
    OWStatusPanel::ReadFields(fields);
    ReadSection(fields, "inProgress", _expeditionsInProgress);
    ReadSection(fields, "available", _expeditionsAvailable);
    ReadSection(fields, "other", _expansions);
    fields.Require("title", _titleText);
    fields.Require("otherText", _otherText);
}

void OWStatusExpeditionPanel::Setup() {
    // The headings must exist before UpdateUI fills the sections, as creating them resets the
    // section records.
    CreateTitleAndDividerElement(SectionType::ExpInProgress, "Expeditions In Progress",
                                 _expeditionsInProgress);
    CreateTitleAndDividerElement(SectionType::ExpAvailable, "Expeditions Available", _expeditionsAvailable);
    CreateTitleAndDividerElement(SectionType::Other, "Other", _expansions);
    UpdateUI();
    // Refills both waiting sections together, since an expedition belongs to one or the other. The
    // section of running expeditions is left to UpdateUI.
    const auto refill = [this](const std::string&) {
        FillAvailable(true);
        FillAvailable(false);
    };
    Listen(_expeditionManager->OnExpeditionCreated, refill);
    Listen(_expeditionManager->OnExpeditionCompleted, refill);
    // A start moves an expedition out of a waiting section and into the running one, so everything
    // is filled again.
    Listen(_expeditionManager->OnExpeditionStarted, [this](const std::string&) { UpdateUI(); });
    // Any item may be part of a cost, so a change can move rows between Available and Other.
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { UpdateUI(); });
    // Like the village's, so that an arrow goes once its row has been scrolled into sight.
    Listen(_scrollViewRect->OnValueChanged, &OWStatusExpeditionPanel::OnScrollViewChanged);
}

void OWStatusExpeditionPanel::UpdateUI() {
    FillInProgress();
    FillAvailable(true);
    FillAvailable(false);
    // The arrows stood for rows that are now gone, so they are hidden at once and not left up
    // until the delayed check.
    HideArrows();
    RefreshAttentionLater();
}

void OWStatusExpeditionPanel::FillInProgress() {
    DestroyExistingElementsInSection(SectionType::ExpInProgress);
    // The running expeditions are gathered first, so the manager's collection is no longer being
    // walked while rows are made.
    std::vector<std::shared_ptr<Expedition>> running;
    for (const auto& [id, expedition] : _expeditionManager->AllExpeditions()) {
        if (expedition->IsInProgress()) running.push_back(expedition);
    }
    _titleText->SetText("Available Expeditions");
    for (const auto& expedition : running) {
        AddElement(SectionType::ExpInProgress,
                   _expeditionInProgressFactory->Create(expedition, _expeditionsInProgress, *this));
    }
}

// An expedition must also have story or site data under its id to be listed. Running ones are not
// put to this test, as FillInProgress checks just whether they are out.
bool OWStatusExpeditionPanel::IsListed(const Expedition& expedition) const {
    const std::string& id = expedition.ExpeditionID();
    return !expedition.IsInProgress() && !expedition.IsComplete() &&
           (_dataStore->ExpeditionStoryData().Contains(id) || _dataStore->ExpeditionSiteData().Contains(id));
}

// Every expedition that is neither out nor done stands in one of the two: those whose costs are all held,
// and the rest.
void OWStatusExpeditionPanel::FillAvailable(bool canAfford) {
    const SectionType type = canAfford ? SectionType::ExpAvailable : SectionType::Other;
    const SectionContainers& section = canAfford ? _expeditionsAvailable : _expansions;
    DestroyExistingElementsInSection(type);
    int listed = 0;
    for (const auto& [id, expedition] : _expeditionManager->AllExpeditions()) {
        if (!IsListed(*expedition)) continue;
        // With a cost of 3 and 2 held, this is false and the row goes to Other. An expedition
        // without costs counts as affordable, because all_of is true for an empty list.
        const bool holdsAll = std::ranges::all_of(
            expedition->CostItems(), [this](const ItemAmount& cost) { return _inventory->HasAmount(cost); });
        if (holdsAll != canAfford) continue;
        AddElement(type, _expeditionAvailableFactory->Create(expedition, section, *this));
        ++listed;
    }
    // Only the pass for Other touches this text, which is hidden when that section has no rows.
    if (!canAfford) _otherText->SetActive(listed > 0);
}

void OWStatusExpeditionPanel::RefreshOffscreenAttention() {
    OWStatusPanel::RefreshOffscreenAttention();
    // Running expeditions are not included, so their rows never light an arrow.
    ShowArrowsFor({SectionType::ExpAvailable, SectionType::Other});
}

void OWStatusDizadirorPanel::ReadFields(Fields& fields) {
    OWStatusPanel::ReadFields(fields);
    ReadSection(fields, "friends", _friends);
    ReadSection(fields, "buildings", _buildings);
}

void OWStatusDizadirorPanel::Setup() {
    CreateTitleAndDividerElement(SectionType::Buildings, "Buildings", _buildings);
    CreateTitleAndDividerElement(SectionType::Friends, "Friends", _friends);
    UpdateUI();
    Listen(_scrollViewRect->OnValueChanged, &OWStatusDizadirorPanel::OnScrollViewChanged);
    Listen(_overworldManager->OnBuildingUnlock, [this] { UpdateUI(); });
    // The rows listen to the inventory themselves and update their own text and badge. The whole
    // list is built again only for a DiscoveryToken, which spares the other item changes a full
    // refill.
    Listen(_inventory->OnItemChanged, [this](const std::string& category, const std::string&, int, int) {
        if (category == "DiscoveryToken") UpdateUI();
    });
}

void OWStatusDizadirorPanel::UpdateUI() {
    FillBuildings();
    FillFriends();
    HideArrows();
    RefreshAttentionLater();
}

// Those that can be entered come first; within each part, the ones found and not yet rebuilt lead.
void OWStatusDizadirorPanel::FillBuildings() {
    DestroyExistingElementsInSection(SectionType::Buildings);
    const std::vector<std::string> found = _overworldManager->GetDiscoveredUnbuiltBuildings();
    const auto& rebuilt = _overworldManager->UnlockedBuildings();
    // The whole section, heading included, disappears when there is no building of either kind.
    _buildings.Parent->SetActive(!found.empty() || !rebuilt.empty());
    std::vector<std::string> ordered;
    // With A and B found and C and D rebuilt, where A and C can be entered, the order is A, C, B,
    // D. Within each group the managers' own order is kept.
    for (const bool enterable : {true, false}) {
        const auto take = [&](const auto& ids) {
            for (const std::string& id : ids) {
                const OverworldBuildingData* data = _dataStore->OverworldBuildingData().TryGet(id);
                // An id without data counts as one that cannot be entered, so it sorts into the
                // second part.
                if ((data && data->CanEnterBuilding) == enterable) ordered.push_back(id);
            }
        };
        take(found);
        take(rebuilt);
    }
    for (const std::string& id : ordered)
        AddElement(SectionType::Buildings, _buildingsFactory->Create(id, _buildings, *this));
}

void OWStatusDizadirorPanel::FillFriends() {
    DestroyExistingElementsInSection(SectionType::Friends);
    const auto& friends = _forestFriendManager->ForestFriendCollection();
    _friends.Parent->SetActive(!friends.empty());
    for (const auto& [id, forestFriend] : friends) {
        // The collection also holds friends not yet met, and those get no row.
        if (_forestFriendManager->IsForestFriendDiscovered(id))
            AddElement(SectionType::Friends, _friendsFactory->Create(id, _friends, *this));
    }
}

void OWStatusDizadirorPanel::RefreshOffscreenAttention() {
    OWStatusPanel::RefreshOffscreenAttention();
    ShowArrowsFor({SectionType::Friends, SectionType::Buildings});
}

}  // namespace Quillmere
