/*
 * Declares the shared collector and its honey and seed kinds. The base class owns the touch
 * handling, the rule for when a bundle may be given, the timer label and the badge; a kind answers
 * the four questions the base asks through its pure virtual methods. Init must come before Start,
 * since the base uses the pointers it stores without checking them.
 */
#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/SpriteRenderer.h"
#include "hive/bundles/view/GeneratorTimerText.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class MergeTableGridManager;
struct ProcessedItemBundleData;

// The forward declaration has to sit in the same inline namespace as the class itself. Declared
// directly in Quillmere, it would name a different type.
inline namespace CameraControl {
class CameraInputHandler;
}

// A collector on the hive floor that puts a bundle on the merge table once its time has come. A touch that
// moves pans the camera instead.
class ItemGenerator : public Component, public IPressListener {
public:
    void Init(HiveManager& hiveManager, const DataStore& dataStore,
              const MergeTableGridManager& mergeTableGridManager, GameCore& gameCore,
              HapticFeedbackManager& hapticFeedbackManager,
              GeneratorTimerText::Factory& generatorTimerTextFactory);

    void Setup();
    virtual void HandleTap();
    virtual void SetAttentionBadgeActive();
    // Null until the load listener has created the label.
    const GeneratorTimerText* TimerText() const { return _generatorTimerText.Get(); }

    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;

protected:
    // What the base needs to set up the timer label: where it sits relative to the collector's
    // node, and which generator it is for.
    struct Kind {
        glm::vec2 labelOffset;
        const char* generatorType;
    };

    virtual Kind GetKind() const = 0;
    // Returned by reference, so an override must refer to a bundle that outlives the call.
    virtual const ProcessedItemBundleData& Bundle() const = 0;
    virtual std::int64_t TimeLeft() const = 0;
    virtual void Give() = 0;

    // Lets the kinds reach the private pointer. It is dereferenced unchecked, so this is valid
    // only after Init.
    HiveManager& Hive() const { return *_hiveManager; }
    // Zero and anything below count as ready, so a timer that has run past its end stays ready.
    bool IsReady() const { return TimeLeft() <= 0; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float seconds) override;

    HiveManager* _hiveManager = nullptr;
    const DataStore* _dataStore = nullptr;
    const MergeTableGridManager* _mergeTableGridManager = nullptr;
    GameCore* _gameCore = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    GeneratorTimerText::Factory* _generatorTimerTextFactory = nullptr;

    Handle<SpriteRenderer> _spriteRenderer;
    Handle<AttentionBadgeUI> _hiveAttentionBadge;
    Handle<GeneratorTimerText> _generatorTimerText;
    // Set in Setup, and left empty when there is no main camera controller.
    Handle<CameraInputHandler> _cameraPanner;
    // Turned on by the load listener and not turned off again.
    bool _canUpdateAttentionBadge = false;
};

// The honey collector: a bundle of honey every hour.
class HoneyGeneratorView final : public ItemGenerator {
protected:
    Kind GetKind() const override { return {{0.3f, -1.7f}, GeneratorTimerText::HONEY_TYPE}; }
    const ProcessedItemBundleData& Bundle() const override;
    std::int64_t TimeLeft() const override;
    void Give() override;
};

// The seed collector: a sack of seeds every two hours.
class SeedGeneratorView final : public ItemGenerator {
protected:
    Kind GetKind() const override { return {{0.15f, -2.2f}, GeneratorTimerText::SEED_TYPE}; }
    const ProcessedItemBundleData& Bundle() const override;
    std::int64_t TimeLeft() const override;
    void Give() override;
};

}  // namespace Quillmere
