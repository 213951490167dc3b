/*
 * Turns item changes into flights across the screen. OnItemChanged gives each change a place in
 * the queue, Schedule waits for its turn and starts FeedbackItems or FeedbackCurrency, and these
 * create an element, let it rise, fly it to its target and destroy it. The queue is just a shared
 * counter, raised when a change arrives and lowered half a second after its flight starts.
 * Elements are held by handle and tested again after waits, since they can vanish in the meantime.
 */
#include "hud/feedback/view/ItemFeedbackViewManager.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/items/ItemManager.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "garden/grid/GardenManager.h"

namespace Quillmere {
namespace {

constexpr float RISE_HEIGHT = 150;  // design pixels
constexpr float RISE_SECONDS = 0.6f;
constexpr float HOLD_SECONDS = 0.5f;
constexpr float NAME_FADE_DELAY = 0.3f;
constexpr float NAME_FADE_SECONDS = 0.25f;
constexpr float FLIGHT_SPEED = 2000;  // screen pixels a second
constexpr float FLIGHT_BEND = 0.7f;   // how far across the first way point lies

// Currencies have a counter of their own, found under the item's ID, while other items share a
// target by category.
bool IsCurrency(const std::string& itemID) {
    return itemID == CurrencyType::XP || itemID == CurrencyType::Energy || itemID == CurrencyType::Nectar ||
           itemID == CurrencyType::HC;
}

}  // namespace

void ItemFeedbackViewManager::ReadFields(Fields& fields) {
    fields.Read("riseCeiling", _riseCeiling);
}

void ItemFeedbackViewManager::Start() {
    _gameCore->AddLoadListener(Bind(&ItemFeedbackViewManager::HandleGameLoaded));
}

void ItemFeedbackViewManager::HandleGameLoaded() {
    // Listening starts only when the game reports that it has loaded, so item changes before that
    // start no flights.
    Listen(_itemManager->OnItemChanged, &ItemFeedbackViewManager::OnItemChanged);
}

void ItemFeedbackViewManager::OnItemChanged(const std::string& /*category*/, const std::string& itemID,
                                            int oldAmount, int newAmount, const std::string& contextID) {
    const std::optional<ViewContext> context = _viewContextManager->TryGetContext(contextID);
    // A change whose source has no known place on screen is not shown.
    if (!context) return;
    // Counted here rather than in the routine, so that changes arriving together get different
    // places: three at once get 0, 1 and 2, and leave after 0, 0.5 and 1 second.
    const int place = _feedbackDelayCounter++;
    StartRoutine(Schedule(place, itemID, oldAmount, newAmount, *context));
}

void ItemFeedbackViewManager::FakeItemChanged(const std::string& itemID, int amountDelta,
                                              const std::string& contextID) {
    // The inventory already includes the change, so the old amount is worked out backwards: with
    // 12 in hand and a delta of 5, the change is shown as 7 to 12.
    const int newAmount = _inventory->GetAmount(itemID);
    OnItemChanged(_itemManager->GetItemCategory(itemID), itemID, newAmount - amountDelta, newAmount,
                  contextID);
}

std::optional<std::string> ItemFeedbackViewManager::TargetContextFor(const std::string& itemID) const {
    const std::string& category = _itemManager->GetItemCategory(itemID);
    // Items that can be merged go to the flowers' target instead of the items' one.
    if (category == "Item") return _dataStore->ItemData().Get(itemID).IsMergeable() ? "Flower" : "Item";
    if (category == "UpgradeToken" || category == "DiscoveryToken" || category == "Flower") return "Flower";
    if (category == "Bee" || category == "ItemBundle") return category;
    // With no target the reward fades out where it is.
    return std::nullopt;
}

// Flights that overlap leave half a second apart.
Routine ItemFeedbackViewManager::Schedule(int place, std::string itemID, int oldAmount, int newAmount,
                                          ViewContext context) {
    if (place > 0) co_await Seconds(static_cast<float>(place) * DELAY_BETWEEN_FEEDBACK_OVERLAPS);
    // Converted after the wait, just before the flight, and not when the change arrived.
    const ViewContext screen = _viewContextManager->TransformToScreenSpace(context);
    StartRoutine(IsCurrency(itemID) ? FeedbackCurrency(itemID, oldAmount, newAmount, screen)
                                    : FeedbackItems(itemID, oldAmount, newAmount, screen));
    // The place is kept for half a second after the start, so a change arriving in that time still
    // waits. If two leave at 0 and 0.5 seconds, one arriving at 0.6 finds a count of 1 and leaves
    // at 1.1.
    co_await Seconds(DELAY_BETWEEN_FEEDBACK_OVERLAPS);
    --_feedbackDelayCounter;
}

Routine ItemFeedbackViewManager::FeedbackItems(std::string itemID, int oldAmount, int newAmount,
                                               ViewContext context) {
    // Only flowers can be undiscovered. The garden is asked only about IDs found in the flower
    // data; anything else shows its name.
    const bool isDiscovered =
        !_dataStore->FlowerData().Contains(itemID) || _gardenManager->GetIsFlowerDiscovered(itemID);
    Handle<ItemFeedbackElement> element =
        &_elementFactory->Create(itemID, newAmount - oldAmount, context.FeedbackPosition, isDiscovered);
    co_await StartRoutine(Rise(element, context.FeedbackPosition.y, true));
    if (!element) co_return;

    // The target is looked up after the rise, so it is the one present when the flight begins.
    const std::optional<std::string> targetID = TargetContextFor(itemID);
    const std::optional<ViewContext> target =
        targetID ? _viewContextManager->TryGetContext(*targetID) : std::nullopt;
    if (target) {
        co_await StartRoutine(FlyTo(element, _viewContextManager->TransformToScreenSpace(*target)));
    } else {
        // Without a target the element waits, fades and is removed after about 0.8 seconds in all.
        co_await Seconds(0.25f);
        if (element) co_await element->FadeOut(0.25f);
        co_await Seconds(0.3f);
    }
    if (element) element->GetNode().Destroy();
}

// Experience, energy, nectar and Zav Urode each fly to their own counter.
Routine ItemFeedbackViewManager::FeedbackCurrency(std::string itemID, int oldAmount, int newAmount,
                                                  ViewContext context) {
    Handle<ItemFeedbackElement> element =
        &_elementFactory->Create(itemID, newAmount - oldAmount, context.FeedbackPosition, true);
    // The name isn't faded in for currencies, so it stays at the zero alpha that OnCreate gave it.
    co_await StartRoutine(Rise(element, context.FeedbackPosition.y, false));
    if (!element) co_return;
    if (const std::optional<ViewContext> target = _viewContextManager->TryGetContext(itemID))
        co_await StartRoutine(FlyTo(element, _viewContextManager->TransformToScreenSpace(*target)));
    if (element) element->GetNode().Destroy();
}

Routine ItemFeedbackViewManager::Rise(Handle<ItemFeedbackElement> element, float sourceY, bool fadesName) {
    Node& node = element->GetNode();
    // The height is in design pixels, so the canvas scale turns it into screen pixels: at a scale
    // of 2 the rise is 300.
    const float rise = CanvasScale(*element) * RISE_HEIGHT;
    // Lowers the start, not the end, so the rise keeps its full height. With the ceiling's top at
    // 1000 and a rise of 150, a reward from 950 starts at 850 and settles at 1000.
    if (_riseCeiling) sourceY = std::min(sourceY, _riseCeiling->WorldRect().max.y - rise);
    node.SetPosition({node.Position().x, sourceY});
    // Runs beside the rise: the name is fully visible after 0.55 seconds, just before the 0.6
    // second rise ends.
    if (fadesName) StartRoutine(FadeNameIn(element));
    co_await element->Play(MoveYTo(node, sourceY + rise, RISE_SECONDS, Ease::OutBack));
    co_await Seconds(HOLD_SECONDS);
    // Not awaited, so the name is still fading as the flight begins.
    if (element && fadesName) element->FadeOutFeedbackText(NAME_FADE_SECONDS);
}

Routine ItemFeedbackViewManager::FadeNameIn(Handle<ItemFeedbackElement> element) {
    co_await Seconds(NAME_FADE_DELAY);
    if (element) co_await element->FadeInFeedbackText(NAME_FADE_SECONDS);
}

Routine ItemFeedbackViewManager::FlyTo(Handle<ItemFeedbackElement> element, ViewContext target) {
    Node& node = element->GetNode();
    const glm::vec2 from = node.Position();
    const glm::vec2 to = target.FeedbackPosition;
    // The way point keeps the starting height, so the path runs sideways before it turns to the
    // target. From (100, 200) to (1100, 1200) it lies at (800, 200).
    const glm::vec2 bend{from.x + FLIGHT_BEND * (to.x - from.x), from.y};
    // The speed is fixed rather than the duration, so longer flights take longer.
    co_await element->Play(MoveAlong(node, {bend, to}, AtSpeed(FLIGHT_SPEED), Ease::InOutSine));
}

float ItemFeedbackViewManager::CanvasScale(const ItemFeedbackElement& element) const {
    const Canvas* canvas = element.GetNode().FindAbove<Canvas>();
    // With no canvas above the element, design pixels count as screen pixels.
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace Quillmere
