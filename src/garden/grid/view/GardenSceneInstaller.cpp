/*
 * Turns the scene's fields into the bindings that the garden's objects are given. ReadFields fills
 * the template names and handles, and InstallBindings then binds the scene's components and builds
 * one factory for each kind of object made later. Each factory pairs a template with a function
 * that gives the parent node. The installer owns the factories and the scope is given references
 * to them, so the installer has to live as long as they are used.
 */
#include "garden/grid/view/GardenSceneInstaller.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scope.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "garden/grid/view/InWorldHiveView.h"

namespace Quillmere {

void GardenSceneInstaller::ReadFields(Fields& fields) {
    fields.Require("flowerView", _flowerViewTemplate);
    fields.Require("mineView", _mineViewTemplate);
    fields.Require("treeView", _treeViewTemplate);
    fields.Require("beeView", _beeViewTemplate);
    fields.Require("entityActionMarker", _entityActionMarkerTemplate);
    fields.Require("inWorldProgressLabel", _inWorldProgressLabelTemplate);
    fields.Require("plantTimerText", _plantTimerTextTemplate);
    fields.Require("lightRay", _lightRayTemplate);
    // The two panel templates have starting names in the class and go through Read, while the
    // other fields here go through Require.
    fields.Read("entityStatusPanel", _entityStatusPanelTemplate);
    fields.Read("newFlowerDiscoveredPanel", _newFlowerDiscoveredPanelTemplate);
    fields.Require("gridEntityRoot", _gridEntityRoot);
    fields.Require("beeEntityRoot", _beeEntityRoot);
    fields.Require("effectsRoot", _effectsRoot);
    fields.Require("gridView", _gridView);
    fields.Require("gardenView", _gardenView);
    fields.Require("gridRenderer", _gridRenderer);
    fields.Require("gardenSceneAssistant", _gardenSceneAssistant);
    fields.Require("inWorldHiveView", _inWorldHiveView);
    fields.Require("beeViewManager", _beeViewManager);
}

void GardenSceneInstaller::InstallBindings(Scope& scope) {
    // These handles are dereferenced at once, so ReadFields must have filled them before this
    // runs.
    scope.Bind(*_gridView);
    scope.Bind(*_gardenView);
    scope.Bind(*_gridRenderer);
    scope.Bind(*_gardenSceneAssistant);
    scope.Bind(*_inWorldHiveView);
    scope.Bind(*_beeViewManager);

    // Wraps a root in a function that is called when a parent is wanted. The inner lambda holds
    // its own copy of the handle, so it does not depend on the reference passed to this call.
    auto under = [](const Handle<Node>& root) { return [root]() -> Node& { return *root; }; };
    // Flowers, mines and trees share the grid entity root, bees have their own, and markers,
    // labels, timer texts and light rays go under the effects root.
    _flowerFactory =
        std::make_unique<FlowerView::Factory>(scope, _flowerViewTemplate, under(_gridEntityRoot));
    _mineFactory = std::make_unique<MineView::Factory>(scope, _mineViewTemplate, under(_gridEntityRoot));
    _treeFactory = std::make_unique<TreeView::Factory>(scope, _treeViewTemplate, under(_gridEntityRoot));
    _beeFactory = std::make_unique<BeeView::Factory>(scope, _beeViewTemplate, under(_beeEntityRoot));
    _markerFactory = std::make_unique<EntityActionMarker::Factory>(scope, _entityActionMarkerTemplate,
                                                                   under(_effectsRoot));
    _labelFactory = std::make_unique<InWorldProgressLabel::Factory>(scope, _inWorldProgressLabelTemplate,
                                                                    under(_effectsRoot));
    _timerTextFactory =
        std::make_unique<PlantTimerText::Factory>(scope, _plantTimerTextTemplate, under(_effectsRoot));
    _lightRayFactory = std::make_unique<LightRayView::Factory>(scope, _lightRayTemplate, under(_effectsRoot));
    // The panels stand in the garden's own scene, so they go when it does.
    const auto inScene = [this]() -> Node& { return GetNode().GetScene().Root(); };
    _statusPanelFactory =
        std::make_unique<EntityStatusPanel::Factory>(scope, _entityStatusPanelTemplate, inScene);
    _discoveredPanelFactory = std::make_unique<NewFlowerDiscoveredPanel::Factory>(
        scope, _newFlowerDiscoveredPanelTemplate, inScene);
    // Comes last because it dereferences every factory pointer, and each is null until its
    // make_unique above has run.
    scope.BindAll(*_flowerFactory, *_mineFactory, *_treeFactory, *_beeFactory, *_markerFactory,
                  *_labelFactory, *_timerTextFactory, *_lightRayFactory, *_statusPanelFactory,
                  *_discoveredPanelFactory);
}

}  // namespace Quillmere
