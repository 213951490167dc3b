/*
 * Builds the book's bee entries, keeps their rank and attention badges current, and opens the
 * detail panel at a tap. Create gives an entry the bee ID on which its later steps depend, and
 * Start puts off images, badges and manager events until the game has loaded. A tap adds the
 * detail scene asynchronously, and the callback fills the panel once it is there.
 */
#include "hud/collection/view/PanelButtonBee.h"

#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeManager.h"
#include "hud/collection/CollectionUIInformation.h"
#include "hud/collection/view/BeeInfoPanelUI.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void PanelButtonCollectionUI::ReadFields(Fields& fields) {
    fields.Require("panelButton", _panelButton);
}

PanelButtonBee& PanelButtonBee::Factory::Create(const Bee& bee, bool isUnlocked) const {
    PanelButtonBee& entry = Make();
    entry._beeID = bee.EntityID();
    entry.GetNode().SetName(bee.EntityID() + "Entry");  // for play scripts, beside her other views
    // A locked bee still gets an entry with her name, but her portrait is switched off.
    entry._beeImage->SetEnabled(isUnlocked);
    if (entry._beeNameText) entry._beeNameText->SetText(bee.Name());
    return entry;
}

void PanelButtonBee::ReadFields(Fields& fields) {
    // The base reads the button that Start listens to, so this call has to stay.
    PanelButtonCollectionUI::ReadFields(fields);
    fields.Require("beeImage", _beeImage);
    fields.Require("beeRankImage", _beeRankImage);
    fields.Require("attentionBadge", _attentionBadgeUI);
    fields.Read("beeNameText", _beeNameText);
}

void PanelButtonBee::Start() {
    Listen(_panelButton->OnClick, [this] { HandleTap(); });
    _gameCore->AddLoadListener(Bind(&PanelButtonBee::HandleGameLoaded));
}

void PanelButtonBee::HandleGameLoaded() {
    GetAssetLoader().LoadBeeStatusPortraitSpriteAsync(_beeID, "FREE", _beeImage->Bind(&Image::SetSprite));
    LoadRankBadge();
    RefreshAttentionBadge(_beeID);
    // Every bee's rank-up arrives here, hence the ID test. The two events below need none, as
    // RefreshAttentionBadge compares the ID itself.
    Listen(_beeManager->OnBeeRankUp, [this](const std::string& beeID) {
        if (beeID == _beeID) LoadRankBadge();
    });
    Listen(_beeManager->OnBeeChoreClaimed, &PanelButtonBee::RefreshAttentionBadge);
    Listen(_beeManager->OnBeeTaskUpdated, &PanelButtonBee::RefreshAttentionBadge);
}

void PanelButtonBee::LoadRankBadge() {
    // A locked bee gets no rank badge, and GetBee is not asked for her.
    if (!_beeManager->IsBeeUnlocked(_beeID)) return;
    const Bee& bee = _beeManager->GetBee(_beeID);
    GetAssetLoader().LoadBeeRankBadgeSpriteAsync(fmt::format("BeeRankBadge{0}{1}", bee.Job(), bee.Rank()),
                                                 _beeRankImage->Bind(&Image::SetSprite));
}

void PanelButtonBee::RefreshAttentionBadge(const std::string& beeID) {
    if (beeID != _beeID) return;
    // Either reason is enough: a bee who has been looked at still calls while she has a chore to
    // claim.
    const bool isCalling =
        !_collectionUIInformation->HasIDBeenViewed(_beeID) || _beeManager->DoesBeeHaveChoresToClaim(_beeID);
    _attentionBadgeUI->SetAttentionBadgeLevel(isCalling ? AttentionLevel::High : AttentionLevel::None);
}

void PanelButtonBee::HandleTap() {
    // The detail scene is shared by all bees, so one left open for another bee is removed before a
    // new one is added.
    if (_sceneLoader->IsSceneLoaded(DETAIL_SCENE_NAME)) _sceneLoader->RemoveSceneAsync(DETAIL_SCENE_NAME);
    _sceneLoader->AddSceneAsync(DETAIL_SCENE_NAME, Bind([this](bool success) {
                                    if (success) SetUpDetailPanel();
                                }));
}

// The panel is set up before the bee is marked, so that the first look pays.
void PanelButtonBee::SetUpDetailPanel() {
    Scene* scene = GetEngine().Scenes().FindScene(DETAIL_SCENE_NAME);
    BeeInfoPanelUI* panel = scene ? scene->Root().Find<BeeInfoPanelUI>() : nullptr;
    // Without a panel the bee stays unmarked, so her badge keeps calling and a later tap still
    // counts as the first look.
    if (!panel) return;
    panel->Setup(_beeID);
    _collectionUIInformation->MarkIDAsViewed(_beeID);
    RefreshAttentionBadge(_beeID);
}

}  // namespace Quillmere
