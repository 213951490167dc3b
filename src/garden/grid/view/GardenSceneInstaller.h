/*
 * Declares the installer that keeps the garden scene's templates, parent nodes, components and
 * factories together. The fields are read first, and the factories are then made from them and
 * handed to the scope by reference.
 */
#pragma once

#include "engine/scene/Installer.h"
#include "garden/bees/view/BeeView.h"
#include "garden/grid/view/EntityActionMarker.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/InWorldProgressLabel.h"
#include "garden/grid/view/LightRays.h"
#include "garden/grid/view/PlantTimerText.h"
#include "garden/plants/view/FlowerView.h"
#include "garden/plants/view/MineView.h"
#include "garden/plants/view/NewFlowerDiscoveredPanel.h"
#include "garden/plants/view/TreeView.h"

namespace Quillmere {

// Declared by name only, since the class just holds handles to them. The views with factories need
// their full headers, because a nested type such as FlowerView::Factory cannot be named from an
// incomplete class.
class BeeViewManager;
class GardenSceneAssistant;
class GardenView;
class GridRenderer;
class GridView;
class InWorldHiveView;

// Wires the garden scene: its grid, views and assistant, and the factories of everything it makes.
class GardenSceneInstaller final : public Installer {
public:
    // Needs the fields to have been read: it dereferences the handles and builds the factories
    // from the template names.
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    std::string _flowerViewTemplate, _mineViewTemplate, _treeViewTemplate, _beeViewTemplate,
        _entityActionMarkerTemplate, _inWorldProgressLabelTemplate, _plantTimerTextTemplate,
        _lightRayTemplate;
    std::string _entityStatusPanelTemplate = "EntityStatusPanel";
    std::string _newFlowerDiscoveredPanelTemplate = "NewFlowerDiscoveredPanel";
    // Parents for what the factories make; the panels use the scene's root instead.
    Handle<Node> _gridEntityRoot, _beeEntityRoot, _effectsRoot;
    Handle<GridView> _gridView;
    Handle<GardenView> _gardenView;
    Handle<GridRenderer> _gridRenderer;
    Handle<GardenSceneAssistant> _gardenSceneAssistant;
    Handle<InWorldHiveView> _inWorldHiveView;
    Handle<BeeViewManager> _beeViewManager;
    // The factories are null until InstallBindings makes them. They are owned here, so they go
    // when the installer goes.
    std::unique_ptr<FlowerView::Factory> _flowerFactory;
    std::unique_ptr<MineView::Factory> _mineFactory;
    std::unique_ptr<TreeView::Factory> _treeFactory;
    std::unique_ptr<BeeView::Factory> _beeFactory;
    std::unique_ptr<EntityActionMarker::Factory> _markerFactory;
    std::unique_ptr<InWorldProgressLabel::Factory> _labelFactory;
    std::unique_ptr<PlantTimerText::Factory> _timerTextFactory;
    std::unique_ptr<LightRayView::Factory> _lightRayFactory;
    std::unique_ptr<EntityStatusPanel::Factory> _statusPanelFactory;
    std::unique_ptr<NewFlowerDiscoveredPanel::Factory> _discoveredPanelFactory;
};

}  // namespace Quillmere
