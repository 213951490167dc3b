#pragma once

#include "core/wiring/Forward.h"
#include "engine/input/Pointer.h"
#include "garden/grid/view/SortedView.h"
#include "shell/assets/AssetLoader.h"
#include "shell/camera/CameraInputHandler.h"
#include "shell/scenes/ViewContextManager.h"

namespace Quillmere {

class DataStore;
class GameCore;
class GardenManager;
class SpriteRenderer;

// A sorted view that fingers can touch. A drag that starts on it pans the camera, and it tells where its
// entity stands to whatever flies from it.
class EntityView : public SortedView, public IPressListener, public IViewContextProvider {
public:
    void Init(DataStore& dataStore, AssetLoader& assetLoader, GameCore& gameCore,
              GardenManager& gardenManager);

    ViewContext GetContext() const override;
    Node& GetLifecycleObject() const override { return GetNode(); }
    // The entity has gone: the view goes too, at once unless it has something left to show.
    virtual void SignalDestruction() { GetNode().Destroy(); }
    virtual void HandleTap() {}

protected:
    void ReadFields(Fields& fields) override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnPointerClick(Pointer&) override { HandleTap(); }

    CameraInputHandler* CameraPanner() const;

    DataStore* _dataStore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    GameCore* _gameCore = nullptr;
    GardenManager* _gardenManager = nullptr;
    Handle<SpriteRenderer> _spriteRenderer;
};

}  // namespace Quillmere
