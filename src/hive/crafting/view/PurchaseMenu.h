#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "hive/crafting/view/PurchaseMenuCell.h"

namespace Quillmere {

class GameCore;
class Inventory;
class PlaceholderUISceneAssistant;
class SceneLoader;

// A list of things to buy with other things, given by whoever opens it. While it has none, its hint says why
// and what brings some.
class PurchaseMenu final : public Component {
public:
    static constexpr const char* SCENE_NAME = "PurchaseMenu";

    void Init(GameCore& gameCore, Inventory& inventory, SceneLoader& sceneLoader,
              PurchaseMenuCell::Factory& cellFactory);

    const std::vector<PuchaseMenuItem>& PuchaseMenuItemList() const { return _offers; }
    void SetPuchaseMenuItemList(std::vector<PuchaseMenuItem> offers);
    void SetTitleAndSubtitle(std::string title, std::string subtitle);
    void Close();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void LateUpdate(float seconds) override;
    void Build();

    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    PurchaseMenuCell::Factory* _cellFactory = nullptr;

    Handle<PlaceholderUISceneAssistant> _sceneAssistant;
    Handle<Text> _titleText;
    Handle<Text> _subtitleText;
    Handle<Node> _scrollContent;
    Handle<Node> _emptyHint;  // what brings something to buy, while there is nothing
    std::vector<PuchaseMenuItem> _offers;
    bool _needsRebuild = false;
};

}  // namespace Quillmere
