#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Installer.h"
#include "shell/scenes/PlaceholderGameSceneAssistant.h"

namespace Quillmere {

class ForestFriendChatPanel;
class ForestFriendFunctionGeneric;
class HudManager;
class SceneLoader;

// Offers a home's controller, its speech and the factories of its errand rows and flying hearts.
class ForestFriendSceneInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    Handle<ForestFriendFunctionGeneric> _controller;
    Handle<ForestFriendChatPanel> _chatPanel;
    Handle<Node> _requestsHolder;
    Handle<Node> _animationCanvas;
    std::string _requestTemplate = "ForestFriendRequest";
    std::string _heartTemplate = "AnimationHeart";
};

// The assistant of a friend's home. While it stands, the status HUD offers only the way out, and the
// inventory closes with it.
class ForestFriendSceneAssistant final : public PlaceholderGameSceneAssistant {
public:
    void Init(HudManager& hudManager, SceneLoader& sceneLoader) {
        _hudManager = &hudManager;
        _sceneLoader = &sceneLoader;
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    HudManager* _hudManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
};

}  // namespace Quillmere
