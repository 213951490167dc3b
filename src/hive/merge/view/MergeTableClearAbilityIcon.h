/*
 * Declares the clear tool: an icon that takes presses and drags, and the component that marks the
 * picture it moves. The press callbacks lead to the tooltip and the end of a drag leads to
 * BeginClear; both sides share _dragInProgress, so that a drag under way does not count as a tap.
 * Init hands over the services and has to run before Start, while the camera arrives later through
 * a load listener.
 */
#pragma once

#include "engine/base/Time.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "hive/merge/MergeTableCommand.h"

namespace Quillmere {

class DataStore;
class GameCore;
class ItemManager;
class MergeTableGridManager;
class MergeTableHelper;
class MergeTableView;
class ModalDialogManager;
class SceneLoader;
class TimeManager;
class TutorialManager;
struct SceneCollection;

// Marks the picture that follows the finger while the clear tool is dragged.
class MergeTableClearAbilityObject final : public Component {};

// The clear tool: dragged onto an item of the merge table, it offers to take the item away for nectar.
class MergeTableClearAbilityIcon final : public Component, public IPressListener, public IDragListener {
public:
    static constexpr std::chrono::milliseconds TOOLTIP_TAP_TIME{200};
    static constexpr const char* ATTENTION_PICTURE = "Assets/Sprites/UI/HUD/General/AttentionBadge.png";

    void Init(GameCore& gameCore, const TimeManager& timeManager, const DataStore& dataStore,
              ItemManager& itemManager, MergeTableView& mergeTableView,
              MergeTableGridManager& mergeTableGridManager, const MergeTableHelper& mergeTableHelper,
              SceneLoader& sceneLoader, const SceneCollection& sceneCollection,
              ModalDialogManager& modalDialogManager, const TutorialManager& tutorialManager);

    // The camera comes last, so it stands for the whole set-up; the pointers from Init are not
    // tested.
    bool IsInitialised() const { return static_cast<bool>(_mainCamera); }
    // Takes a world position, not a screen one. Throws InvalidOperationError when a command was
    // found but the item or its value is missing.
    void BeginClear(glm::vec2 inputWorldPosition);

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnBeginDrag(Pointer& pointer) override;
    void OnDrag(Pointer& pointer) override;
    void OnEndDrag(Pointer& pointer) override;
    void TapForTooltip(glm::vec2 position);

    // Borrowed, not owned: Init points these at objects that must outlive the icon.
    GameCore* _gameCore = nullptr;
    const TimeManager* _timeManager = nullptr;
    const DataStore* _dataStore = nullptr;
    ItemManager* _itemManager = nullptr;
    MergeTableView* _mergeTableView = nullptr;
    MergeTableGridManager* _mergeTableGridManager = nullptr;
    const MergeTableHelper* _mergeTableHelper = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    const SceneCollection* _sceneCollection = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    const TutorialManager* _tutorialManager = nullptr;

    Handle<MergeTableClearAbilityObject> _abilityObject;
    Handle<Camera> _mainCamera;
    // An anchored position, so it is restored with SetAnchoredPosition, while the drag itself uses
    // SetPosition.
    glm::vec2 _restingPosition{};
    bool _dragInProgress = false;
    DateTime _pointerDownTimestamp{};
};

}  // namespace Quillmere
