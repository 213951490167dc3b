#pragma once

#include "engine/ui/Button.h"
#include "shell/device/DeviceManager.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class ExpeditionManager;
class SceneLoader;

// The HUD's button for results that wait: it slides in from the left edge while one waits, out when none
// does, and opens the oldest.
class CollectExpeditionCompleteRewards final : public Component {
public:
    static constexpr const char* SEED_PALETTE = "ItemPalette";
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr float EDGE_GAP = 10;  // beyond the safe area

    void Init(ExpeditionManager& expeditionManager, DeviceManager& deviceManager, SceneLoader& sceneLoader) {
        _expeditionManager = &expeditionManager;
        _deviceManager = &deviceManager;
        _sceneLoader = &sceneLoader;
    }

    bool AnyExpeditionsComplete() const { return _anyExpeditionsComplete; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Refresh(const std::string& expeditionID);
    void OnClick();

    ExpeditionManager* _expeditionManager = nullptr;
    DeviceManager* _deviceManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;

    Handle<Button> _button;
    Handle<Node> _rootTransform;
    Handle<AttentionBadgeUI> _attentionBadge;
    float _hiddenXPosition = -150;
    bool _anyExpeditionsComplete = false;
};

}  // namespace Quillmere
