/*
 * Lists a set of offers as cells in a scrolling menu, with a hint when there are none. The menu
 * keeps the offers it is given and builds its cells from them after load, after a new list and
 * after any inventory change. The last two just set a flag that LateUpdate acts on, and the start
 * of a scene change closes the menu.
 */
#include "hive/crafting/view/PurchaseMenu.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void PurchaseMenu::Init(GameCore& gameCore, Inventory& inventory, SceneLoader& sceneLoader,
                        PurchaseMenuCell::Factory& cellFactory) {
    _gameCore = &gameCore;
    _inventory = &inventory;
    _sceneLoader = &sceneLoader;
    _cellFactory = &cellFactory;
}

void PurchaseMenu::ReadFields(Fields& fields) {
    fields.Require("sceneAssistant", _sceneAssistant);
    fields.Require("titleText", _titleText);
    fields.Require("subtitleText", _subtitleText);
    fields.Require("scrollContent", _scrollContent);
    fields.Require("emptyHint", _emptyHint);
    fields.Offer("Close", this, &PurchaseMenu::Close);
}

// The scene may hold a sample cell for its designer.
void PurchaseMenu::OnCreate() {
    _scrollContent->DestroyAllChildren<PurchaseMenuCell>();
}

void PurchaseMenu::Start() {
    _sceneAssistant->BuildInputBlocker(true, 0.5f);
    _gameCore->AddLoadListener(Bind(&PurchaseMenu::Build));
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { _needsRebuild = true; });
    Listen(_sceneLoader->OnSceneChangeStart, [this](const std::string&, const std::string&) { Close(); });
}

void PurchaseMenu::SetPuchaseMenuItemList(std::vector<PuchaseMenuItem> offers) {
    _offers = std::move(offers);
    // The swap of cells waits for LateUpdate, so setting the list twice in a frame builds only the
    // second.
    _needsRebuild = true;
}

void PurchaseMenu::SetTitleAndSubtitle(std::string title, std::string subtitle) {
    // Written at once, without the rebuild flag, so ReadFields must have run by then.
    _titleText->SetText(std::move(title));
    _subtitleText->SetText(std::move(subtitle));
}

void PurchaseMenu::LateUpdate(float) {
    // Cleared before Build, so a change raised meanwhile asks for another build in the next frame.
    if (std::exchange(_needsRebuild, false)) Build();
}

void PurchaseMenu::Build() {
    _scrollContent->DestroyAllChildren<PurchaseMenuCell>();
    for (const PuchaseMenuItem& offer : _offers)
        _cellFactory->Create(offer).GetNode().SetParent(*_scrollContent);
    // Set both ways on each build, so the hint goes away again when offers arrive.
    _emptyHint->SetActive(_offers.empty());
}

void PurchaseMenu::Close() {
    _sceneAssistant->RequestClose();
}

}  // namespace Quillmere
