#pragma once

#include "hud/feedback/view/ItemFeedbackElement.h"
#include "shell/scenes/ViewContextManager.h"

namespace Quillmere {

class DataStore;
class GameCore;
class GardenManager;
class Inventory;
class ItemManager;

// Flies each reward from where it was earned to the counter or menu button that shows it. It stays for the
// whole run, and works while the HUD is hidden: a reward whose counter is gone pops up and fades where it is.
class ItemFeedbackViewManager final : public Component {
public:
    static constexpr float DELAY_BETWEEN_FEEDBACK_OVERLAPS = 0.5f;  // seconds

    void Init(ItemManager& itemManager, ViewContextManager& viewContextManager, GameCore& gameCore,
              ItemFeedbackElement::Factory& elementFactory, DataStore& dataStore, Inventory& inventory,
              GardenManager& gardenManager) {
        _itemManager = &itemManager;
        _viewContextManager = &viewContextManager;
        _gameCore = &gameCore;
        _elementFactory = &elementFactory;
        _dataStore = &dataStore;
        _inventory = &inventory;
        _gardenManager = &gardenManager;
    }

    void OnItemChanged(const std::string& category, const std::string& itemID, int oldAmount, int newAmount,
                       const std::string& contextID);
    // Shows a change that was already made without a word, as if it were made now.
    void FakeItemChanged(const std::string& itemID, int amountDelta, const std::string& contextID);

    // Where the other items of a category fly, or none.
    std::optional<std::string> TargetContextFor(const std::string& itemID) const;
    int FeedbackDelayCounter() const { return _feedbackDelayCounter; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void HandleGameLoaded();

    Routine Schedule(int place, std::string itemID, int oldAmount, int newAmount, ViewContext context);
    Routine FeedbackItems(std::string itemID, int oldAmount, int newAmount, ViewContext context);
    Routine FeedbackCurrency(std::string itemID, int oldAmount, int newAmount, ViewContext context);
    Routine Rise(Handle<ItemFeedbackElement> element, float sourceY, bool fadesName);
    Routine FadeNameIn(Handle<ItemFeedbackElement> element);
    Routine FlyTo(Handle<ItemFeedbackElement> element, ViewContext target);
    float CanvasScale(const ItemFeedbackElement& element) const;

    ItemManager* _itemManager = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    GameCore* _gameCore = nullptr;
    ItemFeedbackElement::Factory* _elementFactory = nullptr;
    DataStore* _dataStore = nullptr;
    Inventory* _inventory = nullptr;
    GardenManager* _gardenManager = nullptr;

    int _feedbackDelayCounter = 0;  // flights started or waiting within the last half second
    // Its top edge is the highest a reward's centre rises to, so that a reward from a place at the top of the
    // screen starts lower, rather than rise under the letterbox bar or off the screen.
    Handle<Node> _riseCeiling;
};

}  // namespace Quillmere
