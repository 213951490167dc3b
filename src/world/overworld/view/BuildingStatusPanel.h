/*
 * Declares the card's component and the factory that ties it to a building. Services come through
 * Init as plain pointers, while the building, the scene parts and the blocker are held by handles.
 * The lifecycle overrides and button action are private, so other code works through Create, Init
 * and the button query.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/InputBlocker.h"
#include "shell/widgets/ItemPortraitDisplay.h"

namespace Quillmere {

class DataStore;
class GameCore;
class Inventory;
class OverworldBuildingView;
class OverworldManager;

// The card over a ruined building: its name, what the rebuild costs against what the player holds, and the
// button that starts it. A tap anywhere else closes it.
class BuildingStatusPanel final : public Component {
public:
    static constexpr float HEIGHT_ABOVE_BUILDING = 150;  // design pixels

    class Factory : public TemplateFactory<BuildingStatusPanel> {
    public:
        using TemplateFactory::TemplateFactory;

        BuildingStatusPanel& Create(OverworldBuildingView& overworldBuildingView) const;
    };

    // Must run before Start, which uses these services without testing for null.
    void Init(GameCore& gameCore, InputBlocker::Factory& inputBlockerFactory, Inventory& inventory,
              OverworldManager& overworldManager, const DataStore& dataStore,
              ItemPortraitDisplay::Factory& itemPortraitFactory,
              HapticFeedbackManager& hapticFeedbackManager);

    // Needs the button that ReadFields fetches, so it cannot be asked before then.
    bool IsButtonInteractable() const { return _button->IsInteractable(); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void LateUpdate(float seconds) override;
    void OnDestroy() override;
    void Rebuild();
    void Close();
    void Place();
    void FillCostRow();

    // Borrowed, not owned: the panel deletes none of these, and they must outlive it.
    GameCore* _gameCore = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    Inventory* _inventory = nullptr;
    OverworldManager* _overworldManager = nullptr;
    const DataStore* _dataStore = nullptr;
    ItemPortraitDisplay::Factory* _itemPortraitFactory = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;

    // Set by the factory and not by ReadFields. Place and Rebuild test it again.
    Handle<OverworldBuildingView> _targetBuilding;
    Handle<Canvas> _canvas;
    Handle<Text> _headingText;
    Handle<Button> _button;
    Handle<Node> _buildingPanel;
    Handle<Node> _itemGroupForeground;
    // Empty until Start creates it.
    Handle<InputBlocker> _inputBlocker;
    bool _isBuildingRebuilt = false;
};

}  // namespace Quillmere
