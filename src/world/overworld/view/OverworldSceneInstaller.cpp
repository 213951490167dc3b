/*
 * Hands the scope what the map's scene needs in two ways: views that already stand in the scene
 * are bound by reference, while factories for markers, panels, bees and help texts are made here
 * and given to the scope to own. The fields must be read first, since the bindings dereference the
 * handles and copy the template names. Each factory gets a function that finds its parent node, so
 * a parent is looked up when an object is made and not when the factory is installed.
 */
#include "world/overworld/view/OverworldSceneInstaller.h"

#include "engine/scene/Scope.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/InWorldHiveView.h"
#include "shell/widgets/FloatingHelpText.h"
#include "world/expeditions/view/ExpeditionViewMarker.h"
#include "world/indicators/OffScreenIndicatorPanel.h"
#include "world/overworld/view/BuildingStatusPanel.h"
#include "world/overworld/view/NewLocationDiscoveredPanel.h"
#include "world/overworld/view/OverworldSceneAssistant.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {
namespace {

// The returned function keeps its own copy of the handle, so it stays usable after the caller's
// has gone. The check runs at each call: a parent that went after installation gives this error
// instead of a null dereference.
std::function<Node&()> Under(const Handle<Node>& parent) {
    return [parent]() -> Node& {
        if (!parent) throw InvalidOperationError("The map's parent of new objects has gone.");
        return *parent;
    };
}

}  // namespace

void OverworldSceneInstaller::ReadFields(Fields& fields) {
    fields.Require("view", _overworldView);
    fields.Require("assistant", _sceneAssistant);
    fields.Require("hive", _hiveView);
    fields.Require("beeViewManager", _beeViewManager);
    fields.Require("indicatorPanel", _indicatorPanel);
    fields.Require("gridEntityRoot", _gridEntityRoot);
    fields.Require("panelRoot", _panelRoot);
    fields.Require("indicatorRoot", _indicatorRoot);
    fields.Require("beeEntityRoot", _beeEntityRoot);
    // The template names start with defaults from their member initialisers, such as
    // "ExpeditionMarker"; the handles required above have none.
    fields.Read("markerTemplate", _markerTemplate);
    fields.Read("rebuildPanelTemplate", _rebuildPanelTemplate);
    fields.Read("bannerTemplate", _bannerTemplate);
    fields.Read("beeViewTemplate", _beeViewTemplate);
    fields.Read("helpTextTemplate", _helpTextTemplate);
    fields.Read("indicatorTemplate", _indicatorTemplate);
}

void OverworldSceneInstaller::InstallBindings(Scope& scope) {
    scope.Bind(*_overworldView);
    scope.Bind(*_sceneAssistant);
    scope.Bind(*_hiveView);
    scope.Bind(*_beeViewManager);
    scope.Own(
        std::make_unique<ExpeditionViewMarker::Factory>(scope, _markerTemplate, Under(_gridEntityRoot)));
    scope.Own(
        std::make_unique<BuildingStatusPanel::Factory>(scope, _rebuildPanelTemplate, Under(_panelRoot)));
    scope.Own(
        std::make_unique<NewLocationDiscoveredPanel::Factory>(scope, _bannerTemplate, Under(_panelRoot)));
    // The explorers away on an expedition, flying between the hive and their markers.
    scope.Own(std::make_unique<BeeView::Factory>(scope, _beeViewTemplate, Under(_beeEntityRoot)));
    // Help texts hang under the assistant's own node, which is no field of its own, so a handle to
    // it is made here for Under to copy.
    Handle<Node> assistantNode = &_sceneAssistant->GetNode();
    // This factory is registered under a name as well. The name is a literal, separate from
    // _helpTextTemplate although both begin as the same word, so another template in the field
    // leaves the name as it is.
    scope.Own(std::make_unique<FloatingHelpText::Factory>(scope, _helpTextTemplate, Under(assistantNode)),
              "UndiscoveredLocation");
    scope.Bind(*_indicatorPanel);
    scope.Own(std::make_unique<OffScreenIndicatorSolver>());
    scope.Own(
        std::make_unique<OffScreenIndicatorView::Factory>(scope, _indicatorTemplate, Under(_indicatorRoot)));
}

}  // namespace Quillmere
