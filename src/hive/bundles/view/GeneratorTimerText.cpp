/*
 * Keeps a collector's label in place and up to date, reading the collector's state from
 * HiveManager on every frame once the game has loaded. Setup picks the collector and fixes the
 * position; the load listener then makes the first refresh and lets Update carry on from there.
 */
#include "hive/bundles/view/GeneratorTimerText.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "hive/bundles/HiveManager.h"

namespace Quillmere {

void GeneratorTimerText::Init(GameCore& gameCore, const HiveManager& hiveManager,
                              const DataStore& dataStore) {
    _gameCore = &gameCore;
    _hiveManager = &hiveManager;
    _dataStore = &dataStore;
}

void GeneratorTimerText::ReadFields(Fields& fields) {
    fields.Require("timerText", _timerText);
}

void GeneratorTimerText::Setup(Node& viewTransform, glm::vec2 positionOffSet, std::string generatorType) {
    _generatorType = std::move(generatorType);
    GetNode().SetParent(viewTransform);
    // Worked out once, here: a collector that moves later needs another Setup.
    _targetPosition = viewTransform.Position() + positionOffSet;
    UpdatePosition();
}

void GeneratorTimerText::Start() {
    _gameCore->AddLoadListener(Bind([this] {
        _isLoaded = true;
        UpdatePosition();
        UpdateTimerText();
    }));
}

void GeneratorTimerText::Update(float) {
    if (!_isLoaded) return;
    UpdatePosition();
    UpdateTimerText();
}

// The label stands in the world, so it keeps to its collector however the camera moves.
void GeneratorTimerText::UpdatePosition() {
    GetNode().SetPosition(_targetPosition);
}

void GeneratorTimerText::UpdateTimerText() {
    // Every type other than HONEY_TYPE is treated as the seed collector.
    const bool isHoney = _generatorType == HONEY_TYPE;
    const ProcessedItemBundleData& bundle =
        isHoney ? _hiveManager->HoneyProcessedItemBundleData() : _hiveManager->SeedsProcessedItemBundleData();
    // Without a bundle ID the label keeps the text it had.
    if (bundle.BundleID.empty()) return;
    // A bundle already begun takes precedence over the countdown, even while time is left.
    if (bundle.IsPartialyOpened) {
        const std::optional<std::string> next = bundle.PeekNextItemID();
        // Empty contents and an item ID unknown to the data store both end as "not defined".
        const ItemData* item = next ? _dataStore->ItemData().TryGet(*next) : nullptr;
        _timerText->SetText(fmt::format("(next item: {})", item ? item->Name : "not defined"));
        return;
    }
    const std::int64_t secondsLeft = isHoney ? _hiveManager->TimeLeftUntilHoneyBundleReady()
                                             : _hiveManager->TimeLeftUntilSeedsBundleReady();
    // Whole seconds: 1 still shows a countdown, while 0 and negative values show the call to
    // collect.
    if (secondsLeft < 1) {
        _timerText->SetText("COLLECT!");
    } else {
        _timerText->SetText(TimeManager::GetActiveTimeString(std::chrono::seconds(secondsLeft), true));
    }
}

}  // namespace Quillmere
