/*
 * Declares the bee panel, which keeps one selected bee ID and rebuilds its sections from it. Init
 * must come before Start, which already uses the game core and the scene loader. The services are
 * borrowed pointers, and the scene's nodes are handles filled by ReadFields.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/bees/view/BeeRankBadgeElement.h"
#include "shell/audio/AudioController.h"
#include "shell/widgets/BeePortraitDisplay.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class BeeManager;
class CutsceneManager;
class DataStore;
class EventBus;
class GameCore;
class GardenView;
class Inventory;
class PlaceholderUISceneAssistant;
class SceneLoader;
class ViewContextManager;

// Every bee in a roster, and for the chosen one her name, picture, story, role, bonus and the ranks she has
// reached. Nothing in the game opens it yet; the game scenes close it.
class BeeInfoUI final : public Component {
public:
    static constexpr const char* SCENE_NAME = "BeeInfoUI";
    // Upper limit on the badges laid out; a shorter rank list in the bee's data gives fewer.
    static constexpr int RANKS = 5;

    // Keeps only the addresses, so the objects passed must outlive the panel.
    void Init(DataStore& dataStore, GameCore& gameCore, Inventory& inventory, BeeManager& beeManager,
              AssetLoader& assetLoader, CutsceneManager& cutsceneManager, EventBus& eventBus,
              ViewContextManager& viewContextManager, BeePortraitDisplay::Factory& beePortraitFactory,
              BeeRankBadgeElement::Factory& beeRankBadgeElementFactory, AudioController& audioController,
              InputBlocker::Factory& inputBlockerFactory, SceneLoader& sceneLoader);

    // May be called repeatedly: portraits are reused while their number matches the roster, and
    // badges are replaced.
    void BuildBeeInfoUI();
    // Plays its sound and rebuilds on each call, even for the bee already selected.
    void SelectBee(const std::string& beeID);
    void ClosePanel();
    void OnCloseRequested() { ClosePanel(); }

    const std::string& SelectedBeeID() const { return _currentlySelectedBeeID; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void HandleGameLoaded();
    void BuildPortraitRow();
    void BuildDetailPanel();
    void BuildRankPanel();
    void CheckCutscene();

    DataStore* _dataStore = nullptr;
    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    BeeManager* _beeManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    EventBus* _eventBus = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    BeePortraitDisplay::Factory* _beePortraitFactory = nullptr;
    BeeRankBadgeElement::Factory* _beeRankBadgeElementFactory = nullptr;
    Handle<GardenView> _gardenView;
    AudioController* _audioController = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    SceneLoader* _sceneLoader = nullptr;

    Handle<PlaceholderUISceneAssistant> _sceneAssistant;
    Handle<Canvas> _mainCanvas;
    Handle<Node> _rootBeeUIPanel;
    Handle<Node> _beeSelectionContent;
    Handle<Text> _beeRoleText;
    Handle<Text> _beeCurrentBonusText;
    Handle<Node> _beeRankBadgesContent;
    Handle<Text> _selectedBeeNameText;
    Handle<Image> _selectedBeeImage;
    Handle<Text> _selectedBeeDescriptionText;

    // Empty until the game has loaded; the panel destroys the blocker when it is itself destroyed.
    Handle<InputBlocker> _inputBlocker;
    // Chosen beforehand so that the first build has a bee to show before anyone taps.
    std::string _currentlySelectedBeeID = "BEE_GARDENER_01";
};

}  // namespace Quillmere
