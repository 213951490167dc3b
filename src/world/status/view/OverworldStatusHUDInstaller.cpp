/*
 * Gives the scope one factory for each kind of row in the status menu. ReadFields has to run
 * first, since the bindings take the menu's root and the template names from the fields it fills.
 * The factories share one callable that finds the root when a row needs it, not when the factory
 * is made.
 */
#include "world/status/view/OverworldStatusHUDInstaller.h"

#include "engine/scene/Scope.h"
#include "world/status/view/OWStatusPanel.h"

namespace Quillmere {

void OverworldStatusHUDInstaller::ReadFields(Fields& fields) {
    fields.Require("root", _root);
    fields.Read("titleTemplate", _titleTemplate);
    fields.Read("dividerTemplate", _dividerTemplate);
    fields.Read("expeditionInProgressTemplate", _expeditionInProgressTemplate);
    fields.Read("expeditionAvailableTemplate", _expeditionAvailableTemplate);
    fields.Read("friendTemplate", _friendTemplate);
    fields.Read("buildingTemplate", _buildingTemplate);
}

void OverworldStatusHUDInstaller::InstallBindings(Scope& scope) {
    const Handle<Node> root = _root;
    // Holds its own copy of the handle, so it does not depend on this installer staying alive. If
    // the root is gone when a row asks for it, this throws instead of dereferencing null.
    const auto under = [root]() -> Node& {
        if (!root) throw InvalidOperationError("The status menu has gone.");
        return *root;
    };
    scope.Own(std::make_unique<OWStatusElementTitle::Factory>(scope, _titleTemplate, under));
    scope.Own(std::make_unique<OWStatusElementDivider::Factory>(scope, _dividerTemplate, under));
    scope.Own(std::make_unique<OWStatusElementExpeditionInProgress::Factory>(
        scope, _expeditionInProgressTemplate, under));
    scope.Own(std::make_unique<OWStatusElementExpeditionAvailable::Factory>(
        scope, _expeditionAvailableTemplate, under));
    scope.Own(std::make_unique<OWStatusElementFriend::Factory>(scope, _friendTemplate, under));
    scope.Own(std::make_unique<OWStatusElementBuilding::Factory>(scope, _buildingTemplate, under));
}

}  // namespace Quillmere
