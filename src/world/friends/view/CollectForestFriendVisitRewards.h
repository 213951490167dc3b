#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "shell/device/DeviceManager.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class ForestFriendManager;
class SceneLoader;

// The note on the HUD's left edge that says a friend has called. It slides in while a visit waits; a tap
// reads it.
class CollectForestFriendVisitRewards final : public Component {
public:
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr float EDGE_GAP = 10;  // beyond the safe area

    void Init(ForestFriendManager& forestFriendManager, SceneLoader& sceneLoader,
              DeviceManager& deviceManager);

    void OnForestFriendVisitChanged();
    void GetForestFriendVisitQueue();
    float HiddenXPosition() const { return _hiddenXPosition; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Tapped();

    ForestFriendManager* _forestFriendManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    DeviceManager* _deviceManager = nullptr;
    Handle<Button> _button;
    Handle<Node> _rootTransform;
    Handle<AttentionBadgeUI> _attentionBadgeUI;
    float _hiddenXPosition = -150;  // anchored x, out of sight
    bool _anyForestFriendVisits = false;
};

}  // namespace Quillmere
