/*
 * Sets up a friend's home and takes its outside effects back when it closes. The installer puts
 * the controller, the chat panel and two factories into the scope, while the assistant switches
 * the HUD to its indoor state on creation and back on destruction.
 */
#include "world/friends/view/ForestFriendSceneInstaller.h"

#include "engine/scene/Scope.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/SceneLoader.h"
#include "world/friends/view/AnimationHeart.h"
#include "world/friends/view/ForestFriendChatPanel.h"
#include "world/friends/view/ForestFriendFunctionGeneric.h"
#include "world/friends/view/ForestFriendProfilePanel.h"
#include "world/friends/view/ForestFriendRequestElement.h"

namespace Quillmere {
namespace {

// The parent is resolved at each call, not when the bindings are made, so a holder destroyed in
// between gives a clear error. The lambda keeps its own copy of the handle because it outlives
// this call.
std::function<Node&()> Under(const Handle<Node>& parent) {
    return [parent]() -> Node& {
        if (!parent) throw InvalidOperationError("The home's parent of new objects has gone.");
        return *parent;
    };
}

}  // namespace

void ForestFriendSceneInstaller::ReadFields(Fields& fields) {
    fields.Require("controller", _controller);
    fields.Require("chatPanel", _chatPanel);
    fields.Require("requestsHolder", _requestsHolder);
    fields.Require("animationCanvas", _animationCanvas);
    // The template names have defaults in the class, unlike the four required handles above.
    fields.Read("requestTemplate", _requestTemplate);
    fields.Read("heartTemplate", _heartTemplate);
}

void ForestFriendSceneInstaller::InstallBindings(Scope& scope) {
    scope.Bind(*_controller);
    scope.Bind(*_chatPanel);
    scope.Own(std::make_unique<ForestFriendRequestElement::Factory>(scope, _requestTemplate,
                                                                    Under(_requestsHolder)));
    scope.Own(std::make_unique<AnimationHeart::Factory>(scope, _heartTemplate, Under(_animationCanvas)));
}

void ForestFriendSceneAssistant::OnCreate() {
    _hudManager->SetInsideBuilding(true);
}

void ForestFriendSceneAssistant::OnDestroy() {
    _hudManager->SetInsideBuilding(false);
    // The inventory is a scene of its own, so it has to be removed explicitly when the home goes.
    if (_sceneLoader->IsSceneLoaded(INVENTORY_MENU_SCENE_NAME))
        _sceneLoader->RemoveSceneAsync(INVENTORY_MENU_SCENE_NAME);
}

}  // namespace Quillmere
