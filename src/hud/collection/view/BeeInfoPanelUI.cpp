/*
 * Fills a bee's page in the book and keeps it current as she gains ranks. Setup must be given the
 * bee's ID first: it writes the fixed texts, starts loading the portrait, builds the
 * rank-dependent parts and pays the first-look reward. StartSequence then listens for rank-ups and
 * shows the feedback for that reward. The chore rows, badges and title all find the bee through
 * CurrentBee, so they share the stored ID and cope with a bee who is not in the collection.
 */
#include "hud/collection/view/BeeInfoPanelUI.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeManager.h"
#include "hud/collection/CollectionUIInformation.h"
#include "hud/collection/view/CollectionUISceneAssistant.h"
#include "hud/feedback/view/ItemFeedbackViewManager.h"
#include "shell/scenes/ViewContextManager.h"

namespace Quillmere {
namespace {

// The place is worked out at each lookup, so it follows a node that moves, and it falls back to
// the origin once the node has gone.
ViewContextManager::ViewContextResolver AtNode(Handle<Node> node) {
    return [node] {
        const glm::vec2 place = node ? node->Position() : glm::vec2{};
        return ViewContext{place, place, false};
    };
}

}  // namespace

void BeeInfoPanelUI::ReadFields(Fields& fields) {
    fields.Require("beeName", _beeName);
    fields.Require("beeSprite", _beeSprite);
    fields.Require("beeInfoText", _beeInfoText);
    fields.Require("beeRankText", _beeRankText);
    fields.Require("closeButton", _closeButton);
    fields.Require("choresContentHolder", _choresContentHolder);
    fields.Read("beeRankSash", _beeRankSash);
    fields.Require("rankImages", _rankImages);
    fields.Require("panelSceneAssistant", _panelSceneAssistant);
    fields.Offer("OnCloseRequested", this, &BeeInfoPanelUI::OnCloseRequested);
}

void BeeInfoPanelUI::OnCreate() {
    _choresContentHolder->DestroyAllChildren();
}

void BeeInfoPanelUI::Start() {
    StartRoutine(StartSequence());
}

Routine BeeInfoPanelUI::StartSequence() {
    // A rank-up of any bee rebuilds the page, but ShowNewRankBadge ignores those whose ID is not
    // the one shown.
    Listen(_beeManager->OnBeeRankUp, [this](const std::string& beeID) {
        Rebuild();
        ShowNewRankBadge(beeID);
    });
    _beeSprite->GetNode().SetActive(false);
    co_await NextFrame();
    // The exchange clears the flag as it is read, so one reward gives one piece of feedback. The
    // experience itself was already added in Setup; this only shows it, under the ID whose place
    // Setup registered.
    if (std::exchange(_fakeXPAwarded, false))
        _itemFeedbackViewManager->FakeItemChanged(CurrencyType::XP,
                                                  CollectionUIInformation::FirstViewXPReward, _beeID);
}

// Null when the collection has no entry for the ID, which callers must check.
const Bee* BeeInfoPanelUI::CurrentBee() const {
    const auto& bees = _beeManager->BeesCollection();
    const auto found = bees.find(_beeID);
    return found == bees.end() ? nullptr : found->second.get();
}

void BeeInfoPanelUI::Setup(const std::string& beeID) {
    const BeeData* data = _dataStore->BeeData().TryGet(beeID);
    // An unknown ID throws before anything on the page has changed.
    if (!data) throw InvalidOperationError("Couldn't find BeeData for {}", beeID);
    // This must be set before Rebuild, because CurrentBee looks the bee up by it.
    _beeID = beeID;

    _beeName->SetText(data->FullName);
    _beeInfoText->SetText(data->Description);
    _assetLoader->LoadBeeSpriteAsync(beeID, Bind([this](const Sprite* sprite) {
                                         _beeSprite->SetSprite(sprite);
                                         _beeSprite->GetNode().SetActive(true);
                                     }));
    Rebuild();

    _viewContextManager->Register(beeID, GetNode(), AtNode(&_beeSprite->GetNode()));
    // The reward depends on the viewed record, which this method reads but does not write. A bee
    // already in the record pays nothing.
    if (!_collectionUIInformation->HasIDBeenViewed(beeID)) {
        _inventory->AddAmount(CurrencyType::XP, CollectionUIInformation::FirstViewXPReward);
        _fakeXPAwarded = true;
    }
}

// The title is written again with the rows, so that a rank-up shows the new rank's name.
void BeeInfoPanelUI::Rebuild() {
    BuildBeeChorePanel();
    BuildBeeRankPanel();
    WriteRankTitle();
}

void BeeInfoPanelUI::WriteRankTitle() {
    // A rank named Scout with the job explorer would read ‘Scout’ Explorer; without a bee the
    // title is blank.
    const Bee* bee = CurrentBee();
    if (!bee) return _beeRankText->SetText("");
    _beeRankText->SetText(
        fmt::format("\u2018{0}\u2019 {1}", bee->RankData().RankName, ToTitleCase(bee->Job())));
}

void BeeInfoPanelUI::DestroyChoreRows() {
    for (const Handle<ChoreElement>& row : _choreElementList) {
        if (!row) continue;
        // The context is keyed by the row's ID, so it is removed while the row can still be asked
        // for it. Rows that have already gone are skipped, and the list is cleared at the end.
        if (_viewContextManager->ContainsContext(row->GeneratedChoreID()))
            _viewContextManager->Deregister(row->GeneratedChoreID());
        row->GetNode().Destroy();
    }
    _choreElementList.clear();
}

void BeeInfoPanelUI::BuildBeeChorePanel() {
    // The old rows go first, even when there is no bee, so a rebuild never leaves two sets.
    DestroyChoreRows();
    const Bee* bee = CurrentBee();
    if (!bee) return;
    for (const BeeChoreData& chore : bee->RankData().BeeChoreDataList) {
        ChoreElement& row = _choreElementFactory->Create(*bee, chore);
        _choreElementList.emplace_back(&row);
        row.GetNode().SetParent(*_choresContentHolder);
        // The resolver may outlive the row, so it captures a handle and gives the origin once the
        // row has gone.
        _viewContextManager->Register(
            row.GeneratedChoreID(), row.GetNode(), [handle = Handle<ChoreElement>(&row)] {
                const glm::vec2 place = handle ? handle->ClaimButtonPosition() : glm::vec2{};
                return ViewContext{place, place, false};
            });
    }
}

void BeeInfoPanelUI::BuildBeeRankPanel() {
    const Bee* bee = CurrentBee();
    // No bee means rank 0, so each image takes the hiding branch and the bee pointer is not used
    // further down.
    const int rank = bee ? bee->Rank() : 0;
    for (std::size_t i = 0; i < _rankImages.size(); ++i) {
        Handle<Image> image = _rankImages[i];
        if (!image) continue;
        // Image i stands for rank i + 1. At rank 2, images 0 and 1 load the badges numbered 1 and
        // 2, and image 2 onwards is hidden.
        if (static_cast<int>(i) >= rank) {
            image->GetNode().SetActive(false);
            continue;
        }
        _assetLoader->LoadBeeRankBadgeSpriteAsync(fmt::format("BeeRankBadge{0}{1}", bee->Job(), i + 1),
                                                  Bind([image](const Sprite* sprite) {
                                                      // The sprite can arrive after the page has closed,
                                                      // so the handle is checked again.
                                                      if (!image) return;
                                                      image->SetSprite(sprite);
                                                      image->GetNode().SetActive(true);
                                                  }));
    }
}

void BeeInfoPanelUI::ShowNewRankBadge(const std::string& beeID) {
    if (beeID != _beeID) return;
    const Bee* bee = CurrentBee();
    // Ranks start at 1 and images at 0, so a rank outside 1 to the number of images has no slot.
    // Rank 3 uses image 2.
    if (!bee || bee->Rank() < 1 || bee->Rank() > static_cast<int>(_rankImages.size())) return;
    Handle<Image> image = _rankImages[bee->Rank() - 1];
    _assetLoader->LoadBeeRankBadgeSpriteAsync(fmt::format("BeeRankBadge{0}{1}", bee->Job(), bee->Rank()),
                                              Bind([image](const Sprite* sprite) {
                                                  if (!image) return;
                                                  image->SetSprite(sprite);
                                                  image->GetNode().SetActive(true);
                                              }));
}

void BeeInfoPanelUI::OnCloseRequested() {
    GetNode().Destroy();
    if (_panelSceneAssistant) _panelSceneAssistant->RequestClose();
}

}  // namespace Quillmere
