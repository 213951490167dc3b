#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class DataStore;
class ForestFriendFunctionGeneric;
class ForestFriendManager;
class ModalDialogManager;
class SceneLoader;

// The card that offers one item to the friend whose home this is. Its button gives the item, plays the
// flourish of a perfect gift, and closes the inventory.
class GiftItemTooltip final : public Component {
public:
    static constexpr float RISE = 200;  // canvas units

    class Factory : public TemplateFactory<GiftItemTooltip> {
    public:
        using TemplateFactory::TemplateFactory;

        GiftItemTooltip& Create(const std::string& itemID, const std::string& forestFriendID) const;
    };

    void Init(const DataStore& dataStore, ForestFriendManager& forestFriendManager, AssetLoader& assetLoader,
              SceneLoader& sceneLoader, ModalDialogManager& modalDialogManager,
              InputBlocker::Factory& inputBlockerFactory);

    void OnButtonClick();
    bool IsGiving() const { return _gifting.IsRunning(); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    Routine GiftRoutine();

    const DataStore* _dataStore = nullptr;
    ForestFriendManager* _forestFriendManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;

    Handle<Text> _itemNameText;
    Handle<Image> _itemImage;
    Handle<Button> _giftButton;
    Handle<Text> _giftedCountText;
    Handle<Image> _friendIconImage;
    Handle<Node> _perfectGiftText;
    Handle<Canvas> _canvas;  // the gift's blocker stands just under it, over the menu

    std::string _itemID;
    std::string _forestFriendID;
    float _canvasScaleFactor = 1;
    RoutineHandle _gifting;
};

}  // namespace Quillmere
